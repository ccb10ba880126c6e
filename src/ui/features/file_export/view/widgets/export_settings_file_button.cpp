/*
 * Fills the two-entry file menu for saving: the USB entry runs the handler passed in, the KMV3
 * entry the encrypted export, both with this button as context. scope is captured by reference, so
 * it must outlive the button.
 */
#include "ui/features/file_export/view/widgets/export_settings_file_button.h"

#include "ui/features/file_export/utils/file_export_handlers.h"

ExportSettingsFileButton::ExportSettingsFileButton(AppScope& scope, ContextHandler saveUsbFile,
                                                   QWidget* parent)
    : FileMenuButton(&AppLocalizationsKeys::buttonSave,
                     {&AppLocalizationsKeys::exportUSB,
                      [this, saveUsbFile = std::move(saveUsbFile)] { return saveUsbFile(this); }},
                     {&AppLocalizationsKeys::exportKMV3,
                      [this, &scope] { return handleKMV3FileExport(this, scope); }},
                     false, parent) {
    setObjectName(QStringLiteral("ExportSettingsFileButton"));
}
