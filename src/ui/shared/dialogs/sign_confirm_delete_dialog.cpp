/*
 * Asks the user to type an item's name before its deletion can be confirmed. Each text change
 * compares the input with the stored name and switches the delete button accordingly, and an
 * accepted click finishes the dialog with true. The name is shown through shownText() but compared
 * as stored. show() creates the dialog and returns the task that yields its answer.
 */
#include "ui/shared/dialogs/sign_confirm_delete_dialog.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int minimumBodyHeight = 150;
// The body's width less the button's own padding and border.
constexpr int buttonTextRoom = TitledDialog::maximumWidth - 32 - 36;

// Shown without its controls, while the name to type stays the stored one.
QString quoted(const QString& name) {
    return QLatin1Char('"') + shownText(name) + QLatin1Char('"');
}

} // namespace

SignConfirmDeleteDialog::SignConfirmDeleteDialog(const QString& name, QWidget* parent)
    : TitledDialog(QStringLiteral("Confirm Delete"), TitleRow::OnErrorColour, parent)
    , m_name(name)
    , m_input(new TextInput(QStringLiteral("Please write ") + quoted(name) +
                                QStringLiteral(" to confirm your action. Remember, this action "
                                               "cannot be undone"),
                            QString(), this))
    , m_delete(new OutlinedErrorButton(QStringLiteral("Delete ") + quoted(name), this)) {
    setObjectName(QStringLiteral("SignConfirmDeleteDialog"));
    m_input->setObjectName(QStringLiteral("confirmNameInput"));
    m_input->labelWidget()->setWordWrap(true);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    // textChanged reports changes, not the starting state, so the button is disabled here first.
    m_delete->setEnabled(false);
    // A long name is cut in the middle on the button, which must not widen the dialog.
    const QString deleteText = m_delete->text();
    // The room is 400 - 32 - 36 = 332 pixels; a text that fits comes back unchanged. The full text
    // was read beforehand because the tooltip still needs it.
    m_delete->setText(
        m_delete->fontMetrics().elidedText(deleteText, Qt::ElideMiddle, buttonTextRoom));
    m_delete->setToolTip(deleteText);
    connect(m_input, &TextInput::textChanged, this,
            [this] { m_delete->setEnabled(isNameConfirmed()); });
    // The name is compared again at the click, so the answer rests on the text at that moment and
    // not on the button's state.
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (isNameConfirmed())
            finishWith(true);
    });

    auto* body = new QWidget(this);
    body->setMinimumHeight(minimumBodyHeight);
    auto* column = new QVBoxLayout(body);
    // setBody() adds the padding around the body, so the column has none of its own.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(m_input);
    column->addWidget(m_delete, 0, Qt::AlignRight);
    // Takes up the spare height of the minimum body, which keeps the field and the button at the
    // top.
    column->addStretch(1);
    setBody(body);
    setInitialFocus(m_input->lineEdit());
}

QCoro::Task<std::optional<bool>> SignConfirmDeleteDialog::show(QWidget* context, QString name) {
    return answerOf<bool>(new SignConfirmDeleteDialog(name, context));
}

bool SignConfirmDeleteDialog::isNameConfirmed() const {
    return m_input->text() == m_name;
}
