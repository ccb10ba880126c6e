#pragma once

#include "ui/features/file_export/view/widgets/file_menu_button.h"

class AppScope;

// Imports recipes and menu rows from an oven's USB menu file or an encrypted export.
class ImportRecipesFileButton : public FileMenuButton {
    Q_OBJECT
public:
    ImportRecipesFileButton(AppScope& scope, QWidget* parent = nullptr);
};
