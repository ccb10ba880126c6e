#include "ui/features/file_export/view/widgets/export_settings_file_button.h"

#include "ui/features/file_export/utils/file_export_handlers.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"

ExportSettingsFileButton::ExportSettingsFileButton(AppScope& scope, QWidget* parent)
    : FileMenuButton(&AppLocalizationsKeys::buttonSave,
                     {&AppLocalizationsKeys::exportUSB,
                      [this, &scope] { return buildHandleSaveSettingsFile(this, scope)(); }},
                     {&AppLocalizationsKeys::exportKMV3,
                      [this, &scope] { return handleKMV3FileExport(this, scope); }},
                     false, parent) {
    setObjectName(QStringLiteral("ExportSettingsFileButton"));
}
