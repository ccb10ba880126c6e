#pragma once

#include "ui/features/file_export/view/widgets/file_menu_button.h"

class AppScope;

// Saves the current oven's USB settings file or the encrypted export of recipes, menu and settings.
class ExportSettingsFileButton : public FileMenuButton {
    Q_OBJECT
public:
    // saveUsbFile: the oven link's save of the USB settings file, handed in.
    ExportSettingsFileButton(AppScope& scope, ContextHandler saveUsbFile,
                             QWidget* parent = nullptr);
};
