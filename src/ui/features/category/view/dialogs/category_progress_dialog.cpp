#include "ui/features/category/view/dialogs/category_progress_dialog.h"

#include "core/features/category/cubit/category_cubit.h"
#include "ui/shared/dialogs/dialog_title_bar.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int minimumBodyHeight = 150;
constexpr int maximumBodyHeight = 350;
} // namespace

CategoryProgressDialog::CategoryProgressDialog(const QString& title, CategoryCubit& cubit,
                                               QWidget* parent)
    : TitledDialog(title, TitleRow::Plain, parent)
    , m_cubit(&cubit)
    , m_bodyFrame(new QWidget(this)) {
    // The outcome's own button closes it; while it loads nothing does.
    titleBar()->closeButton()->hide();
    m_bodyFrame->setMinimumHeight(minimumBodyHeight);
    m_bodyFrame->setMaximumHeight(maximumBodyHeight);
    new QVBoxLayout(m_bodyFrame);
    m_bodyFrame->layout()->setContentsMargins(0, 0, 0, 0);
    setBody(m_bodyFrame);
    connect(&cubit, &CubitBase::stateChanged, this, &CategoryProgressDialog::follow);
}

void CategoryProgressDialog::follow() {
    if (!m_cubit)
        return;
    const Body body = bodyFor(m_cubit->state());
    if (m_content && body == m_body)
        return;
    m_body = body;
    if (m_content)
        m_content->deleteLater();
    m_content = new DialogContent(body.text, body.variant, {}, m_bodyFrame);
    m_bodyFrame->layout()->addWidget(m_content);
}

void CategoryProgressDialog::reject() {
    if (m_body.variant == DialogContent::Variant::loading)
        return;
    TitledDialog::reject();
}

QCoro::Task<> CategoryProgressDialog::showUntilClosed(CategoryProgressDialog* dialog) {
    const QPointer<CategoryCubit> cubit = dialog->m_cubit;
    co_await openUntilClosed(dialog);
    if (cubit)
        cubit->clearError();
}
