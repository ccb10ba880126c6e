#pragma once

#include "ui/shared/dialogs/preview_dialog.h"

#include <QWidget>

class AppScope;
class MenuTransferView;

// The child page "menu_transfer" of the navigation frame: the menus sent before, their trees
// and previews, and the reuse of one as the newest menu. Entering it loads nothing.
class MenuTransferPage : public QWidget {
    Q_OBJECT
public:
    // recipeOvenPreview: the recipe's oven preview that "Preview" shows under a recipe.
    explicit MenuTransferPage(AppScope& scope,
                              PreviewDialog::OvenPreviewFactory recipeOvenPreview = {},
                              QWidget* parent = nullptr);

    MenuTransferView* view() const { return m_view; }

private:
    MenuTransferView* m_view;
};
