/*
 * Chooses which part of the loading stack is visible from the cubit's state, at construction and
 * again on each stateChanged.
 */
#include "ui/features/oven_settings/view/widgets/oven_settings_content.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"

#include <QLabel>

namespace {

constexpr int progressDiameter = 40;

} // namespace

OvenSettingsContent::OvenSettingsContent(OvenSettingsCubit& cubit, QWidget* settingsView,
                                         QWidget* parent)
    : LoadingStack(progressDiameter, settingsView, QStringLiteral("failedToRetrieveSettings"),
                   &AppLocalizationsKeys::failedToRetrieveSettings, parent)
    , m_cubit(cubit) {
    setObjectName(QStringLiteral("ovenSettingsContent"));
    failedLabel()->setWordWrap(true);
    connect(&m_cubit, &CubitBase::stateChanged, this, &OvenSettingsContent::render);
    // The signal tells only of later changes, so the state the cubit is already in is shown here.
    render();
}

void OvenSettingsContent::render() {
    const OvenSettingsCubitState& state = m_cubit.state();
    // Tested first, so that settings still held from an earlier load give way to the progress
    // circle while a call runs.
    if (state.isLoading)
        showPart(Part::Progress);
    else if (state.ovenSettings)
        showPart(Part::Content);
    else
        showPart(Part::Message);
}
