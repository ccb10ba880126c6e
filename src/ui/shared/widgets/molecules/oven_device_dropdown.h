#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>

class LoadingStack;
class OvenCubit;
class OvenSettingsCubit;
class ThemedComboBox;

// The choice of the current oven among the store's ovens: a progress circle while they
// load, "No devices" without any, else the drop-down. Loading the current oven's settings
// is left to the navigation frame, which keeps them on the current oven in both layouts;
// while they hold edits not uploaded, choosing another oven asks first.
class OvenDeviceDropdown : public QFrame {
    Q_OBJECT
public:
    OvenDeviceDropdown(OvenCubit& ovenCubit, const OvenSettingsCubit& settingsCubit,
                       QWidget* parent = nullptr);

    ThemedComboBox* comboBox() const { return m_combo; }
    // The part shown now: the progress circle, the "No devices" text or the oven choice.
    QWidget* shownPart() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render();
    void fillOvens();
    QCoro::Task<> chooseOven(int index);

    OvenCubit& m_ovenCubit;
    const OvenSettingsCubit& m_settingsCubit;
    ThemedComboBox* m_combo;
    LoadingStack* m_parts;
};
