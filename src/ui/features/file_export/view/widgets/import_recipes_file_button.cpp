/*
 * Fills the file menu for recipe imports: one entry starts the USB import, the other the KMV3
 * import, both with this button as context. scope is captured by reference and must outlive the
 * button.
 */
#include "ui/features/file_export/view/widgets/import_recipes_file_button.h"

#include "ui/features/file_export/utils/file_export_handlers.h"

ImportRecipesFileButton::ImportRecipesFileButton(AppScope& scope, QWidget* parent)
    : FileMenuButton(&AppLocalizationsKeys::buttonFileOpen,
                     {&AppLocalizationsKeys::usbImport,
                      [this, &scope] { return handleUSBRecipesFileImport(this, scope); }},
                     {&AppLocalizationsKeys::kmv3Import,
                      [this, &scope] { return handleKMV3RecipesFileImport(this, scope); }},
                     true, parent) {
    setObjectName(QStringLiteral("ImportRecipesFileButton"));
}
