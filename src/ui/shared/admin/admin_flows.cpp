/*
 * Shows the refusal and confirmation dialogs and reduces their results to what a waiting flow
 * needs.
 */
#include "ui/shared/admin/admin_flows.h"

#include "ui/shared/admin/message_content_dialog.h"
#include "ui/shared/dialogs/confirm_delete_dialog.h"
#include "ui/shared/dialogs/sign_confirm_delete_dialog.h"

namespace admin_flows {

// See CODING_STYLE.md, "GCC 12 and co_await".
QCoro::Task<> showRefusal(QWidget* context, const QString& text) {
    QCoro::Task<> shown =
        MessageContentDialog::show(context, std::nullopt, text, DialogContent::Variant::error);
    co_await std::move(shown);
}

QCoro::Task<bool> confirmDelete(QWidget* context, const std::optional<QString>& nameToType) {
    // An empty string still counts as a name to type; only nullopt leads to the plain dialog.
    QCoro::Task<std::optional<bool>> asked =
        nameToType ? SignConfirmDeleteDialog::show(context, *nameToType)
                   : ConfirmDeleteDialog::show(context);
    const std::optional<bool> answer = co_await std::move(asked);
    // The presence of an answer confirms, whatever bool it holds.
    co_return answer.has_value();
}

} // namespace admin_flows
