#pragma once

#include <QObject>

#include <optional>

class OvenCubit;
class OvenSettingsCubit;

// Keeps the settings holder on the current oven for as long as its owner lives (the
// navigation frame in either layout, the oven settings page): the settings of the current oven
// are asked for at once and again whenever another oven becomes current, never for other
// states of the oven holder.
class CurrentOvenSettingsLoader : public QObject {
    Q_OBJECT
public:
    CurrentOvenSettingsLoader(OvenCubit& ovenCubit, OvenSettingsCubit& settingsCubit,
                              QObject* parent = nullptr);

private:
    void follow();

    OvenCubit& m_ovenCubit;
    OvenSettingsCubit& m_settingsCubit;
    // The oven whose settings were last asked for; none while there is no current oven.
    std::optional<qint64> m_ovenId;
};
