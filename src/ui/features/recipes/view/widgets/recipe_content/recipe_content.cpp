/*
 * Shows either a message or the editor of the selected recipe, as two pages of one stacked layout.
 * render() chooses the page from the recipe cubit's state and passes the recipe on to the title
 * editor and the oven preview; it runs on a change of either cubit and of the language. Which
 * panel is open is kept here in m_openPanel and not in the cubit, so a render leaves it alone.
 * Taps on a setting in the preview come back as a signal and open the matching edit dialog.
 */
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/features/recipes/view/dialogs/edit/convection_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/cooking_timer_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/fan_speed_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/grill_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/microwave_edit_dialog.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_category_header.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/features/recipes/view/widgets/recipe_title/recipe_title.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/passive_label.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

RecipeContent::RecipeContent(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings, bool isMobile,
                             QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_ovenSettings(ovenSettings)
    , m_isMobile(isMobile)
    , m_pages(new QStackedLayout(this))
    , m_messagePanel(new QWidget(this))
    , m_message(new QLabel(m_messagePanel)) {
    setObjectName(QStringLiteral("RecipeContent"));
    m_message->setObjectName(QStringLiteral("recipeContentMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    auto* messageLayout = new QVBoxLayout(m_messagePanel);
    messageLayout->addWidget(m_message);
    m_pages->addWidget(m_messagePanel);
    // createEditor() also fills the panel and editor pointers that have no value before it, so it
    // must run before the first render().
    m_pages->addWidget(createEditor(isMobile));
    connect(&m_cubit, &CubitBase::stateChanged, this, &RecipeContent::render);
    // The temperature unit comes from the oven settings, so a change there has to reach the
    // preview as well.
    connect(&m_ovenSettings, &CubitBase::stateChanged, this, &RecipeContent::render);
    render();
}

QWidget* RecipeContent::createEditor(bool isMobile) {
    m_editor = new QScrollArea(this);
    m_editor->setObjectName(QStringLiteral("recipeEditor"));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setWidgetResizable(true);
    m_editor->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget#recipeEditorColumn"
                       " { background: transparent; }"));
    // Made inside the scroll area's window, so that the panels' Tab order stays as they set it.
    auto* column = new QWidget(m_editor->viewport());
    column->setObjectName(QStringLiteral("recipeEditorColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_titleText = createPassiveLabel(column);
    m_titleText->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_title = new RecipeTitle(m_cubit, isMobile, column);
    // The title panel starts open and the oven panel below starts closed, in line with the first
    // value of m_openPanel. Changing one means changing the others.
    m_titlePanel = new ControlledExpansionTile(true, m_titleText, m_title, column);
    m_titlePanel->setObjectName(QStringLiteral("headerPreview"));
    connect(m_titlePanel, &ControlledExpansionTile::titleTapped, this,
            [this] { togglePanel(ExpansionTileKey::headerPreview); });

    m_categoryHeader = new RecipeCategoryHeader(isMobile, column);
    m_ovenPreview = new RecipeOvenPreview(&m_cubit, true, column);
    m_ovenPanel = new ControlledExpansionTile(false, m_categoryHeader, m_ovenPreview, column);
    m_ovenPanel->setObjectName(QStringLiteral("ovenPreview"));
    connect(m_ovenPanel, &ControlledExpansionTile::titleTapped, this,
            [this] { togglePanel(ExpansionTileKey::ovenPreview); });
    connect(m_ovenPreview, &RecipeOvenPreview::editDialogRequested, this,
            &RecipeContent::openEditDialog);

    layout->addWidget(m_titlePanel);
    layout->addWidget(m_ovenPanel);
    layout->addStretch();
    m_editor->setWidget(column);
    // The column's needs change inside the scroll area, which does not pass them on.
    column->installEventFilter(this);
    return m_editor;
}

// Takes the wider panel whether it is open or not. With panels needing 480 and 520, a scroll bar
// of 14 and no frame, the least width is 534, unless the layout itself asks for more. On mobile
// the layout's own minimum is used unchanged.
QSize RecipeContent::minimumSizeHint() const {
    QSize least = QWidget::minimumSizeHint();
    if (m_isMobile)
        return least;
    const int panels = std::max(m_titlePanel->leastOpenWidth(), m_ovenPanel->leastOpenWidth());
    const int frame = 2 * m_editor->frameWidth();
    least.setWidth(std::max(least.width(),
                            panels + m_editor->verticalScrollBar()->sizeHint().width() + frame));
    return least;
}

bool RecipeContent::eventFilter(QObject* watched, QEvent* event) {
    // The column asks for a new layout when its content's needs change. updateGeometry() passes
    // this on, so the parent layout reads minimumSizeHint() again. The event itself is not
    // consumed and still reaches the column.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

bool RecipeContent::showsEditor() const {
    return m_pages->currentWidget() == m_editor;
}

void RecipeContent::togglePanel(ExpansionTileKey key) {
    // Tapping the open panel closes it and leaves none open; tapping the other one moves the
    // opening there. From headerPreview, a tap on ovenPreview opens the oven panel and closes the
    // title panel, and a second tap there closes both.
    m_openPanel = m_openPanel == key ? std::nullopt : std::optional(key);
    m_titlePanel->setExpanded(m_openPanel == ExpansionTileKey::headerPreview);
    m_ovenPanel->setExpanded(m_openPanel == ExpansionTileKey::ovenPreview);
}

// Runs as a coroutine, so waiting for a dialog does not block the event loop. The signal that
// starts it ignores the returned task, and nothing follows the wait. There is no default case: a
// new RecipeSetting without a case here would open nothing.
QCoro::Task<> RecipeContent::openEditDialog(RecipeSetting setting) {
    switch (setting) {
    case RecipeSetting::cookingTime:
        co_await CookingTimerEditDialog::show(this, m_cubit, m_ovenSettings);
        break;
    case RecipeSetting::grill:
        co_await GrillEditDialog::show(this, m_cubit, m_ovenSettings);
        break;
    case RecipeSetting::microwave:
        co_await MicrowaveEditDialog::show(this, m_cubit, m_ovenSettings);
        break;
    case RecipeSetting::convection:
        co_await ConvectionEditDialog::show(this, m_cubit, m_ovenSettings);
        break;
    case RecipeSetting::fanSpeed:
        co_await FanSpeedEditDialog::show(this, m_cubit, m_ovenSettings);
        break;
    }
}

void RecipeContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void RecipeContent::render() {
    const RecipeCubitState& state = m_cubit.state();
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // A recipe that exists only among the changes counts too, so the message is "No selected
    // recipe" and not "No recipes available" when nothing is loaded but one change holds a recipe.
    const bool hasRecipes =
        (state.recipes && !state.recipes->isEmpty()) || !state.changes.recipes.isEmpty();
    // The editor needs both a recipe and a step, so a missing step leads to the message as well.
    // Returning here leaves the old inputs in the editor, which is not shown and gets new ones
    // before it appears again.
    if (!hasRecipes || !state.selectedRecipe || !state.selectedStep) {
        m_message->setText(hasRecipes ? texts.noSelectedRecipe() : texts.noRecipesAvailable());
        m_pages->setCurrentWidget(m_messagePanel);
        return;
    }
    m_titleText->setText(texts.recipeRecipeTitle());
    const Recipe& recipe = *state.selectedRecipe;
    m_title->setInputs(recipe, state.isEditingEnabled);
    m_categoryHeader->setRecipe(recipe);
    m_ovenPreview->setInputs({recipe, state.selectedStep, state.isEditingEnabled, state.constraints,
                              recipe_settings::temperatureUnitOf(m_ovenSettings)});
    // Switching comes last, so the editor appears with the current recipe already in it.
    m_pages->setCurrentWidget(m_editor);
}
