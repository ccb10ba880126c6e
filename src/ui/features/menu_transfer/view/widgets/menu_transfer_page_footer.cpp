#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"

#include "core/app/app_scope.h"
#include "ui/features/file_export/view/widgets/export_recipes_file_button.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"

MenuTransferPageFooter::MenuTransferPageFooter(AppScope& scope, QWidget* parent)
    : PageFooter({new SendRecipeSetButton(scope), new ExportRecipesFileButton(scope)}, parent) {
    setObjectName(QStringLiteral("MenuTransferPageFooter"));
}
