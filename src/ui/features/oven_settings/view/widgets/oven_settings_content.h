#pragma once

#include <QWidget>

class OvenSettingsCubit;
class QLabel;
class QStackedLayout;

// What the settings page shows of the settings holder: a centred progress circle while one of
// its calls runs, else the view of the loaded settings, else "Failed to retrieve settings"
// (the load failed, or the oven came without settings).
class OvenSettingsContent : public QWidget {
    Q_OBJECT
public:
    OvenSettingsContent(OvenSettingsCubit& cubit, QWidget* settingsView, QWidget* parent = nullptr);

    QWidget* shownPart() const;
    QWidget* progressIndicator() const { return m_progress; }
    QWidget* settingsView() const { return m_settingsView; }
    QLabel* failedLabel() const { return m_failed; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    OvenSettingsCubit& m_cubit;
    QStackedLayout* m_parts;
    QWidget* m_progress;
    QWidget* m_settingsView;
    QLabel* m_failed;
};
