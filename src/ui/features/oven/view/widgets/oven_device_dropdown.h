#pragma once

#include <QFrame>

#include <optional>

class AppScope;
class ProgressIndicator;
class QLabel;
class QStackedLayout;
class ThemedComboBox;

// The choice of the current oven among the store's ovens. While it is shown it keeps the
// settings holder on the current oven: it asks for that oven's settings when it first
// appears with a current oven and whenever the current oven changes, never on mere
// repaints or other states of the oven holder.
class OvenDeviceDropdown : public QFrame {
    Q_OBJECT
public:
    explicit OvenDeviceDropdown(AppScope& scope, QWidget* parent = nullptr);

    ThemedComboBox* comboBox() const { return m_combo; }
    // The part shown now: the progress circle, the "No devices" text or the oven choice.
    QWidget* shownPart() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void fillOvens();
    void loadSettingsOfCurrentOven();
    void chooseOven(int index);

    AppScope& m_scope;
    QStackedLayout* m_parts;
    ProgressIndicator* m_loading;
    QLabel* m_noDevices;
    ThemedComboBox* m_combo;
    // The oven whose settings were last asked for; none while there is no current oven.
    std::optional<qint64> m_settingsOvenId;
};
