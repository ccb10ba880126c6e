#pragma once

#include "core/data/models/recipe/recipe.h"
#include "ui/shared/dialogs/dialog_host.h"

#include <functional>
#include <optional>

class DialogTitleBar;
class QScrollArea;
class StyledOutlinedIconButton;

// A read-only look at a category title, a recipe title, or both, closed by its OK or close
// button. On the wide layout the recipe's part ends with the recipe's oven preview, which
// the recipe screens hand in as a factory.
class PreviewDialog : public DialogHost {
    Q_OBJECT
public:
    using OvenPreviewFactory = std::function<QWidget*(const Recipe& recipe, QWidget* parent)>;

    PreviewDialog(const std::optional<history::RecipeCategory>& category,
                  const std::optional<Recipe>& recipe, const OvenPreviewFactory& ovenPreview,
                  QWidget* parent);

    // Completes once the dialog has closed.
    static QCoro::Task<> show(QWidget* context, std::optional<history::RecipeCategory> category,
                              std::optional<Recipe> recipe, OvenPreviewFactory ovenPreview = {});

    DialogTitleBar* titleBar() const { return m_titleBar; }
    StyledOutlinedIconButton* okButton() const { return m_ok; }
    // nullptr when that part is not shown.
    QWidget* categoryContent() const { return m_category; }
    QWidget* recipeContent() const { return m_recipe; }
    QWidget* ovenPreview() const { return m_ovenPreview; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    QWidget* buildBody(const std::optional<history::RecipeCategory>& category,
                       const std::optional<Recipe>& recipe, const OvenPreviewFactory& ovenPreview,
                       bool isMobile);

    DialogTitleBar* m_titleBar;
    QScrollArea* m_scroll;
    QWidget* m_body = nullptr;
    QWidget* m_category = nullptr;
    QWidget* m_recipe = nullptr;
    QWidget* m_ovenPreview = nullptr;
    StyledOutlinedIconButton* m_ok = nullptr;
};
