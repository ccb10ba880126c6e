#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"

#include "core/app/app_scope.h"

MenuTransferPageFooter::MenuTransferPageFooter(AppScope&, QWidget* parent)
    : PageFooter({}, parent) {
    setObjectName(QStringLiteral("MenuTransferPageFooter"));
}
