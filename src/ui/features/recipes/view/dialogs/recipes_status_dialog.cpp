/*
 * Shows one running operation and then its outcome, read from the recipe cubit's state. showWhile
 * opens the dialog, raises the running flag, awaits the operation and lowers the flag; render
 * derives the content from that flag, the cubit's loading flag and its error. While either flag is
 * set, closing is refused.
 */
#include "ui/features/recipes/view/dialogs/recipes_status_dialog.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/shared/dialogs/dialog_title_bar.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

RecipesStatusDialog::RecipesStatusDialog(const QString& title, RecipeCubit& cubit, Texts texts,
                                         int minimumHeight, int maximumHeight, QWidget* parent)
    : TitledDialog(title, TitleRow::Plain, parent)
    , m_cubit(&cubit)
    , m_texts(std::move(texts))
    , m_body(new QWidget(this)) {
    m_body->setObjectName(QStringLiteral("statusBody"));
    m_body->setMinimumHeight(minimumHeight);
    m_body->setMaximumHeight(maximumHeight);
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    setBody(m_body, QMargins());
    connect(&cubit, &CubitBase::stateChanged, this, &RecipesStatusDialog::render);
    render();
}

QCoro::Task<> RecipesStatusDialog::showWhile(RecipesStatusDialog* dialog,
                                             std::function<QCoro::Task<>()> operation) {
    // The dialog may be destroyed during the awaits, so it is reached through the guard
    // afterwards; the cubit is copied out for the same reason.
    QPointer<RecipesStatusDialog> guard(dialog);
    QPointer<RecipeCubit> cubit = dialog->m_cubit;
    // A QCoro task starts at once, so the dialog opens here and is only awaited further down.
    QCoro::Task<QVariant> closed = openUntilClosed(dialog);
    dialog->m_operationRunning = true;
    // The constructor may have drawn the success already, when the cubit was not loading; this
    // replaces it with the loading content.
    dialog->render();
    // operation lives in this coroutine's frame, so the captures of a lambda that is itself a
    // coroutine stay valid until it ends.
    co_await operation();
    if (guard) {
        guard->m_operationRunning = false;
        guard->render();
    }
    co_await std::move(closed);
    if (cubit)
        cubit->clearError();
}

bool RecipesStatusDialog::isRunning() const {
    return m_operationRunning || (m_cubit && m_cubit->state().isLoading);
}

// Escape reaches a QDialog through reject as well, so it is ignored while running.
void RecipesStatusDialog::reject() {
    if (!isRunning())
        TitledDialog::reject();
}

void RecipesStatusDialog::render() {
    const std::optional<QString> error = m_cubit ? m_cubit->state().errorMessage : std::nullopt;
    DialogContent::Variant variant = DialogContent::Variant::loading;
    QString text = m_texts.running;
    if (!isRunning()) {
        variant = error ? DialogContent::Variant::error : DialogContent::Variant::success;
        text = error ? m_texts.error(*error) : m_texts.done;
    }
    titleBar()->closeButton()->setEnabled(variant != DialogContent::Variant::loading);
    // State changes that alter nothing visible stop here; otherwise the content would be rebuilt
    // and OK would take the focus again.
    if (m_content && variant == m_variant && text == m_shownText)
        return;
    m_variant = variant;
    m_shownText = text;
    if (m_content)
        m_content->deleteLater();
    m_content = new DialogContent(text, variant, {}, m_body);
    m_content->setObjectName(QStringLiteral("statusContent"));
    m_body->layout()->addWidget(m_content);
    if (QPushButton* ok = m_content->okButton()) {
        ok->setDefault(true);
        ok->setFocus(Qt::OtherFocusReason);
    }
}
