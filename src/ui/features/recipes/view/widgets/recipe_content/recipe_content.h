#pragma once

#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_setting.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class ControlledExpansionTile;
class OvenSettingsCubit;
class QLabel;
class QScrollArea;
class QStackedLayout;
class RecipeCategoryHeader;
class RecipeCubit;
class RecipeOvenPreview;
class RecipeTitle;

// The editor area of the selected recipe: the title editor and the oven preview in two
// collapsible panels of which at most one is open (the title panel at first). Without
// recipes it says "No recipes available", without a selection "No selected recipe".
class RecipeContent : public QWidget {
    Q_OBJECT
public:
    enum class ExpansionTileKey { headerPreview, ovenPreview };

    // The oven settings give the temperature unit of the convection values.
    RecipeContent(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings, bool isMobile,
                  QWidget* parent = nullptr);

    std::optional<ExpansionTileKey> openPanel() const { return m_openPanel; }
    ControlledExpansionTile* titlePanel() const { return m_titlePanel; }
    ControlledExpansionTile* ovenPanel() const { return m_ovenPanel; }
    RecipeTitle* title() const { return m_title; }
    RecipeOvenPreview* ovenPreview() const { return m_ovenPreview; }
    // The message shown instead of the panels; hidden while a recipe is edited.
    QLabel* messageLabel() const { return m_message; }
    bool showsEditor() const;
    // Wide, the least width keeps room for either panel open beside the scroll bar, so that
    // the editor never scrolls sideways and does not change width as a panel opens.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createEditor(bool isMobile);
    void togglePanel(ExpansionTileKey key);
    QCoro::Task<> openEditDialog(RecipeSetting setting);
    void render();

    RecipeCubit& m_cubit;
    OvenSettingsCubit& m_ovenSettings;
    bool m_isMobile;
    QStackedLayout* m_pages;
    QWidget* m_messagePanel;
    QLabel* m_message;
    QScrollArea* m_editor;
    QLabel* m_titleText;
    RecipeCategoryHeader* m_categoryHeader;
    RecipeTitle* m_title;
    RecipeOvenPreview* m_ovenPreview;
    ControlledExpansionTile* m_titlePanel;
    ControlledExpansionTile* m_ovenPanel;
    std::optional<ExpansionTileKey> m_openPanel = ExpansionTileKey::headerPreview;
};
