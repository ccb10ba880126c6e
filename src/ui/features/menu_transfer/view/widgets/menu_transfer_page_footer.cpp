#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"

#include "core/app/app_scope.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"

MenuTransferPageFooter::MenuTransferPageFooter(AppScope& scope, QWidget* parent)
    : PageFooter({new SendRecipeSetButton(scope)}, parent) {
    setObjectName(QStringLiteral("MenuTransferPageFooter"));
}
