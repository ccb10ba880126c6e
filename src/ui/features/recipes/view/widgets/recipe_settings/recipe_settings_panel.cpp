/*
 * Builds the shared column of heading, value line and option buttons, and keeps it in line with
 * the inputs. A subclass constructor adds its parts in display order and then calls refresh();
 * after that, setInputs drives every update. Options are known by number throughout: the same
 * number indexes m_buttons and is passed to the subclass's stateOf and actionOf.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"

#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_button.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_control_header.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/molecules/grid_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Used both between the buttons of a run and between the runs.
constexpr int buttonGap = 8;

} // namespace

// Adds no buttons and does not refresh, because stateOf and actionOf are still pure virtual while
// this constructor runs.
RecipeSettingsPanel::RecipeSettingsPanel(RecipeSetting setting, bool showHeading,
                                         ChangeCallback onChange, QWidget* parent)
    : QFrame(parent)
    , m_setting(setting)
    , m_onChange(std::move(onChange))
    , m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("recipeSettingsPanel"));
    m_column->setContentsMargins(8, 8, 8, 8);
    m_column->setSpacing(0);
    m_column->setAlignment(Qt::AlignTop);
    if (showHeading) {
        m_heading = new RecipeStepControlHeader(
            recipe_settings::iconPath(setting),
            recipe_settings::heading(setting, LocalizationsGetter::of(parent)), this);
        m_column->addWidget(m_heading);
        m_column->addSpacing(8);
    }
}

// The label goes to the current end of the column, so call this before addOptions to have it above
// the buttons.
void RecipeSettingsPanel::addValueLine(int gapAbove) {
    m_column->addSpacing(gapAbove);
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("settingsValue"));
    m_value->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).headlineLarge));
    m_column->addWidget(m_value);
    m_column->addSpacing(4);
}

void RecipeSettingsPanel::setValueText(const std::optional<QString>& text) {
    // Panels that never called addValueLine have no label to fill.
    if (!m_value)
        return;
    m_value->setVisible(text.has_value());
    m_value->setText(text.value_or(QString()));
}

// Meant to be called once per panel: numbering starts at 0 and is used to index m_buttons, so the
// list must be empty beforehand.
void RecipeSettingsPanel::addOptions(const QStringList& texts, int perRow) {
    QList<int> options;
    for (int option = 0; option < texts.size(); ++option) {
        auto* button = new RecipeStepButton(texts.at(option), this);
        button->setObjectName(QStringLiteral("option_%1").arg(texts.at(option)));
        // The option number is captured by value, so each button keeps its own. State and action
        // are worked out at the time of the press, from the inputs then in force.
        connect(button, &QAbstractButton::clicked, this, [this, option] {
            // A press that lands while the inputs already disabled the option sends nothing.
            if (stateOf(option) != DisplayState::disabled && m_onChange)
                m_onChange(actionOf(option));
        });
        m_buttons.append(button);
        options.append(option);
    }
    // Created after the loop because its builder looks the buttons up by number. Six options with
    // perRow 2 give the runs 0-1, 2-3 and 4-5.
    auto* grid = new GridLayout(
        perRow, options, std::function<QWidget*(const QList<int>&)>([this](const QList<int>& run) {
            auto* row = new QWidget(this);
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(buttonGap);
            for (int option : run)
                layout->addWidget(m_buttons.at(option));
            return row;
        }),
        this);
    grid->layout()->setSpacing(buttonGap);
    m_column->addWidget(grid);
}

void RecipeSettingsPanel::setInputs(const SettingsPanelInputs& inputs) {
    // Equal inputs cause no work, so the owner may set them on every state change.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    refresh();
}

// Every button is recomputed from the inputs, then the subclass updates its extras. Nothing
// carries over from the previous state.
void RecipeSettingsPanel::refresh() {
    for (int option = 0; option < m_buttons.size(); ++option)
        m_buttons.at(option)->setDisplayState(stateOf(option));
    renderExtras();
}

RecipeStepButton* RecipeSettingsPanel::button(const QString& text) const {
    for (RecipeStepButton* button : m_buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// An absent constraint never holds, so options without one pass nullopt.
bool RecipeSettingsPanel::holds(std::optional<RecipeConstraints> constraint) const {
    return constraint && m_inputs.constraints.contains(*constraint);
}

DisplayState RecipeSettingsPanel::optionState(std::optional<RecipeConstraints> optionConstraint,
                                              PanelItem panelItem, bool isSelected) const {
    // Disabling is tested first and so wins over selection: the option matching the step's value
    // still shows as disabled while editing is locked.
    if (holds(optionConstraint) ||
        holds(recipe_settings_options::constraintsMapping(panelItem, stepNumber())) ||
        m_inputs.isStepDisabled || !m_inputs.isEditingEnabled)
        return DisplayState::disabled;
    return isSelected ? DisplayState::selected : DisplayState::none;
}

// Renews the heading, if there is one, and the subclass's extras, whose text may depend on the
// language. The event is then passed on for the base class's own handling.
void RecipeSettingsPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        if (m_heading)
            m_heading->setTitle(recipe_settings::heading(m_setting, LocalizationsGetter::of(this)));
        renderExtras();
    }
    QFrame::changeEvent(event);
}

// Paints the rounded background in the theme's colour, read at each paint so that a new colour
// scheme needs only a repaint. QFrame's own painting is not called, so no frame is drawn.
void RecipeSettingsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeGetter::colorScheme(this).background);
    painter.drawRoundedRect(rect(), 4, 4);
}
