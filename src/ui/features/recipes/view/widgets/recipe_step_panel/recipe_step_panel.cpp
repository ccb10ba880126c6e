/*
 * Builds the card once in the constructor and afterwards only refills it: setInputs stores a new
 * set of inputs, and render passes texts, states and the bell picture on to the title and the
 * tiles. A click on a tile leaves as tileTapped with its setting, a click on the card as
 * cardTapped. Tiles that are not tappable let the mouse through, so a press on them reaches the
 * card. paintEvent adds the colour of the rule and the focus frame.
 */
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel.h"

#include "core/features/recipes/utils/recipe_settings_options.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel_item.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/passive_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int ruleHeight = 4;
constexpr int tileGap = 2;

// Translates a setting into the item that constraintsMapping expects. All five settings have a
// counterpart, which is why render can dereference the result unchecked; a new setting needs its
// case here first.
std::optional<PanelItem> panelItemOf(RecipeSetting setting) {
    switch (setting) {
    case RecipeSetting::cookingTime:
        return PanelItem::timer;
    case RecipeSetting::grill:
        return PanelItem::grill;
    case RecipeSetting::microwave:
        return PanelItem::microwavePower;
    case RecipeSetting::convection:
        return PanelItem::convectionOven;
    case RecipeSetting::fanSpeed:
        return PanelItem::fanSpeed;
    }
    return std::nullopt;
}

} // namespace

RecipeStepPanel::RecipeStepPanel(bool hasCardTap, bool hasTileTaps, QWidget* parent)
    : QAbstractButton(parent)
    , m_title(createPassiveLabel(this))
    , m_rule(new QWidget(this))
    , m_hasCardTap(hasCardTap) {
    setObjectName(QStringLiteral("recipeStepPanel"));
    m_title->setAlignment(Qt::AlignCenter);
    m_rule->setFixedHeight(ruleHeight);
    // A click on the rule counts as a click on the card behind it.
    m_rule->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* tiles = new QGridLayout;
    tiles->setSpacing(tileGap);
    tiles->addWidget(createTile(RecipeSetting::cookingTime, hasTileTaps), 0, 0, 1, 2);
    tiles->addWidget(createTile(RecipeSetting::grill, hasTileTaps), 1, 0);
    tiles->addWidget(createTile(RecipeSetting::microwave, hasTileTaps), 1, 1);
    tiles->addWidget(createTile(RecipeSetting::convection, hasTileTaps), 2, 0);
    tiles->addWidget(createTile(RecipeSetting::fanSpeed, hasTileTaps), 2, 1);
    auto* column = new QWidget(this);
    // After the gap of 2, a pair of tiles shares 198 of the 200 pixels.
    column->setFixedWidth(columnWidth);
    column->setLayout(tiles);
    tiles->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_title);
    layout->addWidget(m_rule);
    layout->addWidget(column, 0, Qt::AlignHCenter);
    setFocusPolicy(hasCardTap ? Qt::StrongFocus : Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The card's state is tested here because the button itself stays enabled when the card is
        // disabled. Qt disables the children of a disabled widget, and tappable tiles must keep
        // answering.
        if (m_hasCardTap && m_inputs.cardState != DisplayState::disabled)
            emit cardTapped();
    });
    render();
}

RecipeStepPanelItem* RecipeStepPanel::createTile(RecipeSetting setting, bool tappable) {
    auto* tile = new RecipeStepPanelItem(recipe_settings::iconPath(setting), this);
    // The name carries the enumerator's number, from tile_0 for the cooking time to tile_4 for the
    // fan speed, so reordering the enum renames the tiles.
    tile->setObjectName(QStringLiteral("tile_%1").arg(static_cast<int>(setting)));
    tile->setTappable(tappable);
    connect(tile, &QAbstractButton::clicked, this, [this, setting] { emit tileTapped(setting); });
    m_tiles.insert(setting, tile);
    return tile;
}

DisplayState RecipeStepPanel::cardStateOf(const RecipeStep& step,
                                          const std::optional<RecipeStep>& selectedStep,
                                          bool isEditingEnabled,
                                          const RecipeConstraintSet& constraints) {
    // Tested first, so a selected step 2 under disableStep2 comes out as disabled, not selected.
    if (!isEditingEnabled || isStepDisabled(step.stepNumber, constraints))
        return DisplayState::disabled;
    // The steps are matched by deviceUuid alone, so a selected copy with other values still counts
    // as this step.
    if (selectedStep && selectedStep->deviceUuid == step.deviceUuid)
        return DisplayState::selected;
    return DisplayState::none;
}

bool RecipeStepPanel::isStepDisabled(qint64 stepNumber, const RecipeConstraintSet& constraints) {
    // For step 1, or a number above 3, the answer is false whatever the constraints hold.
    return (stepNumber == 2 && constraints.contains(RecipeConstraints::disableStep2)) ||
           (stepNumber == 3 && constraints.contains(RecipeConstraints::disableStep3));
}

void RecipeStepPanel::setInputs(const Inputs& inputs) {
    // Spares the render when the same inputs are passed again. Default inputs need none on the
    // first call either, since the constructor has rendered them.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    render();
}

void RecipeStepPanel::changeEvent(QEvent* event) {
    // The title and the temperature unit are translated texts, so they are rebuilt from the stored
    // inputs.
    if (event->type() == QEvent::LanguageChange)
        render();
    QAbstractButton::changeEvent(event);
}

void RecipeStepPanel::render() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const RecipeStep& step = m_inputs.step;
    const bool selected = m_inputs.cardState == DisplayState::selected;
    const AppColorScheme colors = ThemeGetter::colorScheme(this);

    m_title->setText(texts.recipeStep() + QLatin1Char(' ') + QString::number(step.stepNumber));
    const AppTextStyle titleStyle = ThemeGetter::textTheme(this).bodyMedium;
    m_title->setFont(ThemeGetter::font(this, selected ? titleStyle.bold() : titleStyle));
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText,
                          selected ? colors.primary : ThemeGetter::appColors(this).mutedColor);
    m_title->setPalette(titlePalette);
    update();
    setAccessibleName(m_title->text());

    for (auto it = m_tiles.cbegin(); it != m_tiles.cend(); ++it) {
        RecipeStepPanelItem* tile = it.value();
        tile->setValueText(
            recipe_settings::tileText(it.key(), step, texts, m_inputs.temperatureUnit));
        // The constraint, if there is one, that switches off this setting in this step. On a
        // selected card a ruled-out grill tile shows disabled while its neighbours show selected.
        const std::optional<RecipeConstraints> disabling =
            recipe_settings_options::constraintsMapping(*panelItemOf(it.key()), step.stepNumber);
        const bool isDisabled = disabling && m_inputs.constraints.contains(*disabling);
        tile->setDisplayState(isDisabled ? DisplayState::disabled : m_inputs.cardState);
    }
    // The constructor creates this tile before its first render, so the lookup finds it. A buzzer
    // value other than 1 shows the crossed-out bell.
    m_tiles.value(RecipeSetting::cookingTime)
        ->setTrailing(step.buzzer == 1 ? AppIcons::Glyph::Bell : AppIcons::Glyph::BellOff);
    setCursor(m_hasCardTap && m_inputs.cardState != DisplayState::disabled ? Qt::PointingHandCursor
                                                                           : Qt::ArrowCursor);
    // Set again on each render because it follows the card's state: Tab passes over a disabled
    // card.
    setFocusPolicy(m_hasCardTap && m_inputs.cardState != DisplayState::disabled ? Qt::StrongFocus
                                                                                : Qt::NoFocus);
}

void RecipeStepPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool selected = m_inputs.cardState == DisplayState::selected;
    // The rule widget only reserves its strip in the layout. The card paints the colour there, so
    // the update() in render is enough to change it.
    painter.fillRect(m_rule->geometry(), selected ? ThemeGetter::colorScheme(this).primary
                                                  : ThemeGetter::appColors(this).neutralColor);
    if (!hasFocus())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeGetter::colorScheme(this).onSurface, 1, Qt::DashLine));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}
