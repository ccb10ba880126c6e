#pragma once

#include "ui/features/file_export/view/widgets/file_menu_button.h"

class AppScope;

// Saves the current oven's USB menu file or the encrypted export of recipes, menu and settings.
class ExportRecipesFileButton : public FileMenuButton {
    Q_OBJECT
public:
    // saveUsbFile: the oven link's save of the USB menu file, handed in.
    ExportRecipesFileButton(AppScope& scope, ContextHandler saveUsbFile, QWidget* parent = nullptr);
};
