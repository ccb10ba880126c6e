#pragma once

#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_inputs.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_setting.h"

#include <QPointer>
#include <QWidget>

class LayoutModeWatcher;
class RecipeCubit;
class RecipeOvenPreviewDesktop;
class RecipeOvenPreviewMobile;
class ShownPageLayout;

// The oven preview of one recipe, in its desktop or mobile form by the window's size. It
// keeps nothing of its own: it shows its inputs, and picks and edits go to the recipe holder.
// Without a holder (the read-only preview dialog) nothing can be picked or edited.
class RecipeOvenPreview : public QWidget {
    Q_OBJECT
public:
    RecipeOvenPreview(RecipeCubit* cubit, bool showSettings, QWidget* parent = nullptr);

    void setInputs(const RecipeOvenPreviewInputs& inputs);
    const RecipeOvenPreviewInputs& inputs() const { return m_inputs; }

    bool isMobileLayout() const;
    RecipeOvenPreviewDesktop* desktop() const { return m_desktop; }
    RecipeOvenPreviewMobile* mobile() const { return m_mobile; }

    // A read-only preview of the recipe with its first step, as the preview dialog shows it.
    static QWidget* createReadOnly(const Recipe& recipe, QWidget* parent);

signals:
    // A tile of the mobile card was tapped: its setting's edit dialog is wanted.
    void editDialogRequested(RecipeSetting setting);

private:
    void showLayout();

    QPointer<RecipeCubit> m_cubit;
    LayoutModeWatcher* m_layoutMode;
    ShownPageLayout* m_layouts;
    RecipeOvenPreviewDesktop* m_desktop;
    RecipeOvenPreviewMobile* m_mobile;
    RecipeOvenPreviewInputs m_inputs;
};
