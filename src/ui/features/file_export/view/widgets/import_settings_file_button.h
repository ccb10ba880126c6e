#pragma once

#include "ui/features/file_export/view/widgets/file_menu_button.h"

class AppScope;

// Imports the oven settings from an oven's USB settings file or an encrypted export.
class ImportSettingsFileButton : public FileMenuButton {
    Q_OBJECT
public:
    ImportSettingsFileButton(AppScope& scope, QWidget* parent = nullptr);
};
