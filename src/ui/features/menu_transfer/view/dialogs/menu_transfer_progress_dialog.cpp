#include "ui/features/menu_transfer/view/dialogs/menu_transfer_progress_dialog.h"

#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
DialogShape progressShape() {
    DialogShape shape;
    shape.minimumWidth = MenuTransferProgressDialog::maximumWidth;
    shape.maximumWidth = MenuTransferProgressDialog::maximumWidth;
    return shape;
}
} // namespace

MenuTransferProgressDialog::MenuTransferProgressDialog(const QString& title,
                                                       MenuTransferCubit& cubit, QWidget* parent)
    : DialogHost(parent, progressShape())
    , m_cubit(&cubit)
    , m_title(new QLabel(title.toUpper(), this)) {
    setWindowTitle(title);
    m_title->setObjectName(QStringLiteral("progressDialogTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_title->setContentsMargins(16, 12, 16, 12);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("progressDialogBody"));
    body->setMinimumHeight(minimumBodyHeight);
    body->setMaximumHeight(maximumBodyHeight);
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addWidget(m_title);
    contentLayout()->addWidget(createDialogDivider(this));
    contentLayout()->addWidget(body, 1);
    connect(&cubit, &CubitBase::stateChanged, this, &MenuTransferProgressDialog::follow);
}

QCoro::Task<> MenuTransferProgressDialog::showUntilClosed(MenuTransferProgressDialog* dialog) {
    const QPointer<MenuTransferCubit> cubit = dialog->m_cubit;
    co_await openUntilClosed(dialog);
    if (cubit)
        cubit->clearError();
}

// Escape and the window system wait while the work runs.
void MenuTransferProgressDialog::reject() {
    if (m_content && m_content->variant() == DialogContent::Variant::loading)
        return;
    DialogHost::reject();
}

MenuTransferProgressDialog::Body
MenuTransferProgressDialog::bodyFor(const MenuTransferState& state) const {
    if (state.isLoading)
        return Body{loadingText(), DialogContent::Variant::loading};
    if (state.errorMessage)
        return Body{*state.errorMessage, DialogContent::Variant::error};
    return successBody();
}

void MenuTransferProgressDialog::follow() {
    if (!m_cubit)
        return;
    const Body body = bodyFor(m_cubit->state());
    if (m_content && body == m_shown)
        return;
    m_shown = body;
    auto* next = new DialogContent(body.text, body.variant, {}, this);
    if (m_content) {
        m_body->replaceWidget(m_content, next);
        m_content->hide();
        m_content->deleteLater();
    } else {
        m_body->addWidget(next);
    }
    m_content = next;
    m_content->show();
    if (m_content->okButton())
        m_content->okButton()->setFocus(Qt::OtherFocusReason);
}
