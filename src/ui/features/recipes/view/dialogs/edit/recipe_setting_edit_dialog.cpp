/*
 * Builds a dialog around one recipe setting and keeps it in step with two cubits. The constructor
 * picks the panel from the setting, and the panel reports edits through a callback that writes
 * them straight to the recipe cubit. New values come back the other way: a state change of either
 * cubit runs render, which hands the panel a fresh set of inputs. Closing therefore saves nothing
 * and undoes nothing, whichever button is used.
 */
#include "ui/features/recipes/view/dialogs/edit/recipe_setting_edit_dialog.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/format_cooking_time.h"
#include "ui/features/recipes/view/widgets/recipe_settings/convection_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/cooking_time_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/fan_speed_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/grill_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/microwave_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_control_header.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/filled_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

DialogShape editShape() {
    DialogShape shape;
    shape.minimumWidth = 300;
    shape.maximumWidth = 400;
    shape.inset = QMargins(16, 24, 16, 24);
    shape.closesOnTapOutside = true;
    return shape;
}

} // namespace

// m_setting has to be set before the body runs, since createPanel and closesOnPress both read it.
RecipeSettingEditDialog::RecipeSettingEditDialog(RecipeSetting setting, RecipeCubit& cubit,
                                                 OvenSettingsCubit& ovenSettings, QWidget* parent)
    : DialogHost(parent, editShape())
    , m_setting(setting)
    , m_cubit(&cubit)
    , m_ovenSettings(&ovenSettings)
    , m_close(new QToolButton(this)) {
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    const QString heading = recipe_settings::heading(setting, texts);
    setWindowTitle(heading);
    m_close->setObjectName(QStringLiteral("editDialogClose"));
    m_close->setIcon(
        AppIcons::icon(AppIcons::Glyph::Close, ThemeGetter::colorScheme(this).onSurface, 20));
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    auto* headingRow = new QHBoxLayout;
    headingRow->setContentsMargins(16, 8, 8, 8);
    headingRow->addWidget(
        new RecipeStepControlHeader(recipe_settings::iconPath(setting), heading.toUpper(), this),
        1);
    headingRow->addWidget(m_close);

    auto* column = contentLayout();
    column->addLayout(headingRow);
    column->addWidget(createDialogDivider(this));
    // Only the cooking time gets a label above its panel; for the other settings m_time stays
    // null, which render checks.
    if (setting == RecipeSetting::cookingTime) {
        m_time = new QLabel(this);
        m_time->setObjectName(QStringLiteral("editDialogTime"));
        m_time->setAlignment(Qt::AlignCenter);
        m_time->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).titleLarge));
        column->addSpacing(16);
        column->addWidget(m_time);
    }
    m_panel = createPanel();
    auto* panelBox = new QVBoxLayout;
    panelBox->setContentsMargins(8, 8, 8, 8);
    panelBox->addWidget(m_panel);
    column->addLayout(panelBox);
    // OK only closes: the edits have already reached the cubit one by one. Settings that close on
    // a press need no such button.
    if (!closesOnPress()) {
        m_ok = new FilledButton(texts.ok(), this);
        m_ok->setObjectName(QStringLiteral("editDialogOk"));
        // A QPushButton in a dialog is auto-default unless told otherwise, and Enter could then
        // press OK.
        m_ok->setAutoDefault(false);
        connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
        column->addWidget(createDialogDivider(this));
        column->addSpacing(8);
        column->addWidget(m_ok, 0, Qt::AlignHCenter);
        column->addSpacing(8);
    }
    connect(&cubit, &CubitBase::stateChanged, this, &RecipeSettingEditDialog::render);
    connect(&ovenSettings, &CubitBase::stateChanged, this, &RecipeSettingEditDialog::render);
    // The first fill, as no signal has come yet. It needs m_panel, so it stays after createPanel.
    render();
}

RecipeSettingsPanel* RecipeSettingEditDialog::createPanel() {
    // Nothing is set on the panel here; it gets the new state through render when the cubit
    // reports the change.
    const auto onEdit = [this](const RecipeAction& action) {
        if (!m_cubit)
            return;
        m_cubit->updateSelectedStep(action);
        // For microwave and grill one edit is the whole task. The other panels stay open for
        // further steps.
        if (closesOnPress())
            accept();
    };
    // Cooking time leaves the switch for the return below it, so every path yields a panel. A new
    // setting needs its own case, or it would get the cooking-time panel.
    switch (m_setting) {
    case RecipeSetting::microwave:
        return new MicrowaveSettings(false, onEdit, this);
    case RecipeSetting::grill:
        return new GrillSettings(false, onEdit, this);
    case RecipeSetting::convection:
        return new ConvectionSettings(false, onEdit, this);
    case RecipeSetting::fanSpeed:
        return new FanSpeedSettings(false, onEdit, this);
    case RecipeSetting::cookingTime:
        break;
    }
    return new CookingTimeSettings(false, onEdit, this);
}

// Decides two things that must agree: whether an edit closes the dialog and whether an OK button
// is built.
bool RecipeSettingEditDialog::closesOnPress() const {
    return m_setting == RecipeSetting::microwave || m_setting == RecipeSetting::grill;
}

QCoro::Task<> RecipeSettingEditDialog::openUntilDone(RecipeSettingEditDialog* dialog) {
    co_await openUntilClosed(dialog);
}

void RecipeSettingEditDialog::render() {
    // The QPointer turns null when the cubit is destroyed; the panel then keeps the inputs it last
    // got.
    if (!m_cubit)
        return;
    const RecipeCubitState& state = m_cubit->state();
    const auto& step = state.selectedStep;
    // The selected step may be absent: the panel then gets an empty step that does not count as
    // disabled, and the time label shows the format of 0. Without the oven settings the
    // temperature unit is left empty.
    m_panel->setInputs(
        {step, state.constraints, state.isEditingEnabled,
         step && RecipeStepPanel::isStepDisabled(step->stepNumber, state.constraints),
         m_ovenSettings ? recipe_settings::temperatureUnitOf(*m_ovenSettings) : std::nullopt});
    if (m_time)
        m_time->setText(formatCookingTime(step ? step->cookingTime : 0));
}
