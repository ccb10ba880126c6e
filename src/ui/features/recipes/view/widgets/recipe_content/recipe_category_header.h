#pragma once

#include "core/data/models/recipe/recipe.h"

#include <QWidget>

class QLabel;

// The title line of the oven preview panel. Mobile: "Category: " and the recipe's category
// in bold. Desktop: the recipe name, " | " and "Oven Preview Recipe" in bold at the left,
// "Category: " and the category at the right. A recipe without a category is "Unassigned".
class RecipeCategoryHeader : public QWidget {
    Q_OBJECT
public:
    RecipeCategoryHeader(bool isMobile, QWidget* parent = nullptr);

    void setRecipe(const Recipe& recipe);
    QLabel* leadingLabel() const { return m_leading; }
    QLabel* categoryLabel() const { return m_category; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    bool m_isMobile;
    QLabel* m_leading;
    QLabel* m_category;
    Recipe m_recipe;
};
