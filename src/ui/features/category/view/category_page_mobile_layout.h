#pragma once

#include "ui/features/category/view/category_expansion_tile_key.h"

#include <QWidget>

#include <optional>

class AppScope;
class CategoryListScreen;
class CategoryPageFooter;
class CategoryPageHeader;
class ControlledExpansionTile;
class QLabel;
class QScrollArea;
class RecipeReferenceListScreen;
struct RecipeSetSlots;

// The narrow menu editor: the header, the two lists as collapsible panels of which at most
// one is open (the reference list at first), the footer. "Add to Category" and "Use
// Reference" open the category list.
class CategoryPageMobileLayout : public QWidget {
    Q_OBJECT
public:
    // The room the header, the footer and the panel titles leave a panel's body.
    static constexpr int reservedHeight = 140;

    CategoryPageMobileLayout(AppScope& scope, const RecipeSetSlots& pageSlots,
                             QWidget* parent = nullptr);

    std::optional<CategoryExpansionTileKey> openPanel() const { return m_openPanel; }
    ControlledExpansionTile* categoryTile() const { return m_categoryTile; }
    ControlledExpansionTile* referenceTile() const { return m_referenceTile; }
    CategoryListScreen* categoryList() const { return m_categoryList; }
    RecipeReferenceListScreen* referenceList() const { return m_referenceList; }
    CategoryPageHeader* header() const { return m_header; }
    CategoryPageFooter* footer() const { return m_footer; }

    // A tap on a panel's title: it closes when it was the open one, else it opens alone.
    void handleOnExpansionChanged(CategoryExpansionTileKey key);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ControlledExpansionTile* createTile(QLabel* title, QWidget* body, CategoryExpansionTileKey key);
    void retranslate();
    void fitBodies();

    // Before the panels, which open by it when they are made.
    std::optional<CategoryExpansionTileKey> m_openPanel = CategoryExpansionTileKey::referenceList;
    CategoryPageHeader* m_header;
    CategoryListScreen* m_categoryList;
    RecipeReferenceListScreen* m_referenceList;
    QLabel* m_categoryTitle;
    QLabel* m_referenceTitle;
    ControlledExpansionTile* m_categoryTile;
    ControlledExpansionTile* m_referenceTile;
    QScrollArea* m_scroll;
    CategoryPageFooter* m_footer;
};
