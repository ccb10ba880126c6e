/*
 * Builds its widgets once, in the constructor, and afterwards only refills them. setInputs()
 * stores a new value and render() hands it to the header, the three cards and the settings panels.
 * Taps and edits leave through the two callbacks and do not touch m_inputs, so a pick shows only
 * when the owner passes the resulting state back through setInputs(). The cards draw the recipe's
 * steps, whereas the panels all draw the one selected step.
 */
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_desktop.h"

#include "core/features/recipes/utils/format_cooking_time.h"
#include "ui/features/recipes/view/widgets/recipe_settings/convection_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/cooking_time_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/fan_speed_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/grill_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/microwave_settings.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/monochrome_icon.h"
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int timeIconSize = 16;
constexpr int settingsRowMinimumHeight = 180;
constexpr int panelGap = 4;
constexpr int headerGap = 16;

// The style is bound to the object name because a plain QFrame selector would also match the
// labels inside the box, as QLabel is a QFrame.
QFrame* backgroundBox(QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("ovenPreviewBlock"));
    box->setStyleSheet(
        QStringLiteral("QFrame#ovenPreviewBlock { background-color: %1; border-radius: 4px; }")
            .arg(ThemeGetter::colorScheme(parent).background.name()));
    return box;
}

} // namespace

// onPickStep may be empty, as it is checked at each tap; onEdit is only passed on to the panels.
RecipeOvenPreviewDesktop::RecipeOvenPreviewDesktop(bool showSettings,
                                                   std::function<void(const QString&)> onPickStep,
                                                   RecipeSettingsPanel::ChangeCallback onEdit,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_onPickStep(std::move(onPickStep))
    , m_totalLabel(new QLabel(this))
    , m_totalTime(new QLabel(this)) {
    setObjectName(QStringLiteral("RecipeOvenPreviewDesktop"));
    // The inner widget carries the width limit, so the block and the settings row stop growing
    // together at blockWidth while the outer layout centres them in a wider window.
    auto* whole = new QWidget(this);
    whole->setMaximumWidth(blockWidth);
    auto* column = new QVBoxLayout(whole);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(panelGap);
    // createBlock() fills m_cards and has to run before render(), which uses each card without a
    // null check.
    column->addWidget(createBlock());
    // Without the settings row m_panels stays empty, and the panel loop in render() has nothing to
    // do.
    if (showSettings)
        column->addWidget(createSettingsRow(onEdit));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(whole, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The first render is needed here because setInputs() returns early for inputs equal to the
    // default ones, which would leave the caption blank and the cards unset.
    render();
}

// Creates the header and the cards. The two total labels already exist from the initializer list;
// here they only get their look and their place in the layout.
QWidget* RecipeOvenPreviewDesktop::createBlock() {
    QFrame* block = backgroundBox(this);
    const AppTextTheme text = ThemeGetter::textTheme(this);
    m_totalLabel->setFont(ThemeGetter::font(this, text.bodyMedium));
    m_totalTime->setObjectName(QStringLiteral("totalCookingTime"));
    m_totalTime->setFont(ThemeGetter::font(this, text.headlineLarge.bold()));
    auto* icon = new QLabel(block);
    icon->setPixmap(MonochromeIcon::pixmap(QStringLiteral("assets/icons/icon_cs_time.png"),
                                           ThemeGetter::colorScheme(this).onSurface, timeIconSize,
                                           devicePixelRatioF()));
    // The time goes under its caption when the two do not fit beside each other.
    auto* time = new QHBoxLayout;
    time->setSpacing(headerGap);
    time->addWidget(icon);
    time->addWidget(m_totalTime);
    auto* header = new FlowLayout(nullptr, Qt::AlignHCenter | Qt::AlignVCenter);
    header->setSpacing(headerGap);
    // Maximum makes the size hint the upper limit, so the caption takes no spare width and the
    // time can stay beside it.
    m_totalLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    header->addWidget(m_totalLabel);
    header->addLayout(time);

    // Three equal slots in a row where they fit; in a narrow window the cards wrap below.
    auto* stepSlots = new FlowLayout;
    stepSlots->setUniformColumns(int(m_cards.size()));
    stepSlots->setSpacing(8);
    // The cards are created once and kept, and render() hides or refills them. Index 0 is named
    // stepCard1 and shows step 1.
    for (int index = 0; index < int(m_cards.size()); ++index) {
        auto* card = new RecipeStepPanel(true, false, block);
        // A card hidden for a missing step keeps its room, so that its slot has the right
        // height at once when the folded panel around it opens again.
        QSizePolicy keepsRoom = card->sizePolicy();
        keepsRoom.setRetainSizeWhenHidden(true);
        card->setSizePolicy(keepsRoom);
        card->setObjectName(QStringLiteral("stepCard%1").arg(index + 1));
        // The uuid is read from the card at the moment of the tap, so it belongs to the step last
        // rendered there, even after the recipe has changed.
        connect(card, &RecipeStepPanel::cardTapped, this, [this, card] {
            if (m_onPickStep)
                m_onPickStep(card->inputs().step.deviceUuid);
        });
        m_cards[index] = card;
        // The slot takes the width of its column while the card inside stays centred at the top in
        // its own size.
        auto* slot = new QWidget(block);
        auto* slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        slotLayout->addWidget(card, 0, Qt::AlignHCenter | Qt::AlignTop);
        stepSlots->addWidget(slot);
    }

    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addLayout(header);
    column->addLayout(stepSlots);
    return block;
}

// Creates the five panels with the same edit callback. The row is their parent and owns them;
// m_panels only refers to them, in the order in which they are laid out.
QWidget*
RecipeOvenPreviewDesktop::createSettingsRow(const RecipeSettingsPanel::ChangeCallback& onEdit) {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("settingsRow"));
    row->setMinimumHeight(settingsRowMinimumHeight);
    // Panels that do not fit beside each other go on to a second row.
    auto* layout = new FlowLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(panelGap);
    auto* grill = new GrillSettings(true, onEdit, row);
    grill->setMaximumWidth(GrillSettings::maximumPanelWidth);
    m_panels = {grill, new MicrowaveSettings(true, onEdit, row),
                new ConvectionSettings(true, onEdit, row), new FanSpeedSettings(true, onEdit, row),
                new CookingTimeSettings(true, onEdit, row)};
    for (RecipeSettingsPanel* panel : m_panels)
        layout->addWidget(panel);
    return row;
}

// The comparison covers all input fields, so a new temperature unit alone still renders, while a
// repeated identical state costs no update.
void RecipeOvenPreviewDesktop::setInputs(const RecipeOvenPreviewInputs& inputs) {
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    render();
}

// isVisibleTo() asks about the card's own hidden flag, so the answer holds even while the whole
// preview is not on screen. With a recipe of steps 1 and 2, card(3) is nullptr because render()
// hid it, and card(0) and card(4) fail the range check.
RecipeStepPanel* RecipeOvenPreviewDesktop::card(int stepNumber) const {
    if (stepNumber < 1 || stepNumber > int(m_cards.size()))
        return nullptr;
    RecipeStepPanel* card = m_cards[stepNumber - 1];
    return card->isVisibleTo(card->parentWidget()) ? card : nullptr;
}

// The texts are set by code, so a language change has to render again to replace them.
void RecipeOvenPreviewDesktop::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

// Works from m_inputs alone and can be repeated at any time.
void RecipeOvenPreviewDesktop::render() {
    m_totalLabel->setText(LocalizationsGetter::of(this).recipeTotalCookingTime());
    m_totalTime->setText(formatCookingTime(m_inputs.totalCookingTime()));
    for (int index = 0; index < int(m_cards.size()); ++index) {
        // Steps are numbered from 1 and cards from 0, so the card at index 2 shows step 3.
        const std::optional<RecipeStep> step = m_inputs.recipe.getStep(index + 1);
        RecipeStepPanel* card = m_cards[index];
        // A card without a step is hidden and keeps its previous inputs until a step fills it
        // again.
        card->setVisible(step.has_value());
        if (!step)
            continue;
        card->setInputs(
            {*step,
             RecipeStepPanel::cardStateOf(*step, m_inputs.selectedStep, m_inputs.isEditingEnabled,
                                          m_inputs.constraints),
             m_inputs.constraints, m_inputs.temperatureUnit});
    }
    const auto& selected = m_inputs.selectedStep;
    // The check for a selected step comes first in the disabled flag, since stepNumber may only be
    // read when there is one; without a selection the flag is false.
    const SettingsPanelInputs panelInputs{
        selected, m_inputs.constraints, m_inputs.isEditingEnabled,
        selected && RecipeStepPanel::isStepDisabled(selected->stepNumber, m_inputs.constraints),
        m_inputs.temperatureUnit};
    for (RecipeSettingsPanel* panel : m_panels)
        panel->setInputs(panelInputs);
}
