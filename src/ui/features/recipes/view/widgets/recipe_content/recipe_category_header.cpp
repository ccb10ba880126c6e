/*
 * Shows a recipe's name and category as the title line of a panel. setRecipe() keeps the recipe
 * and render() composes both texts from it, again after a language change. The mobile and desktop
 * forms use the same two labels and differ in the category's font and in whether the leading label
 * is visible.
 */
#include "ui/features/recipes/view/widgets/recipe_content/recipe_category_header.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/passive_label.h"
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int rowGap = 8;

} // namespace

RecipeCategoryHeader::RecipeCategoryHeader(bool isMobile, QWidget* parent)
    : QWidget(parent)
    , m_isMobile(isMobile)
    , m_leading(createPassiveLabel(this))
    , m_category(createPassiveLabel(this)) {
    // Mouse events pass through this widget and its labels to the widget behind, so the line does
    // not swallow the clicks of the panel title it sits in.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFont bold = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold());
    m_leading->setFont(bold);
    m_category->setFont(
        isMobile ? bold : ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    m_leading->setTextFormat(Qt::PlainText);
    m_category->setTextFormat(Qt::PlainText);
    // Both wrap rather than hold the editor wider than a narrow window; the category goes
    // under the name when even their longest words do not fit beside each other.
    m_leading->setWordWrap(true);
    m_category->setWordWrap(true);
    m_category->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new FlowLayout(this, Qt::AlignRight | Qt::AlignVCenter);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(rowGap);
    row->addWidget(m_leading);
    row->addWidget(m_category);
    m_leading->setVisible(!isMobile);
    // Gives the labels their texts before a recipe arrives; until then the category reads as
    // unassigned.
    render();
}

void RecipeCategoryHeader::setRecipe(const Recipe& recipe) {
    // Only the name and category are shown, so a change elsewhere in the recipe needs no new
    // texts. It also leaves m_recipe as it was, so its other fields can be out of date and should
    // not be read here.
    if (recipe.name == m_recipe.name && recipe.recipeCategory == m_recipe.recipeCategory)
        return;
    m_recipe = recipe;
    render();
}

void RecipeCategoryHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void RecipeCategoryHeader::render() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // A category named "Bread" gives "Category: Bread"; a recipe without one gets the translated
    // word for unassigned in the same place.
    const QString category =
        m_recipe.recipeCategory ? shownText(m_recipe.recipeCategory->name) : texts.unassigned();
    m_category->setText(texts.navigationCategoryLabel() + QStringLiteral(": ") + category);
    // Set on mobile as well, where the label is merely hidden, so render() needs no case for the
    // form.
    m_leading->setText(shownText(m_recipe.name) + QStringLiteral(" | ") +
                       texts.recipeOvenPreview());
}
