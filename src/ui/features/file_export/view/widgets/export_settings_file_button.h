#pragma once

#include "ui/features/file_export/view/widgets/file_menu_button.h"

class AppScope;

// Saves the current oven's USB settings file or the encrypted export of recipes, menu and settings.
class ExportSettingsFileButton : public FileMenuButton {
    Q_OBJECT
public:
    ExportSettingsFileButton(AppScope& scope, QWidget* parent = nullptr);
};
