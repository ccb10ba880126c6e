#pragma once

#include "ui/shared/widgets/molecules/loading_stack.h"

class OvenSettingsCubit;

// What the settings page shows of the settings holder: a centred progress circle while one of
// its calls runs, else the view of the loaded settings, else "Failed to retrieve settings"
// (the load failed, or the oven came without settings).
class OvenSettingsContent : public LoadingStack {
    Q_OBJECT
public:
    OvenSettingsContent(OvenSettingsCubit& cubit, QWidget* settingsView, QWidget* parent = nullptr);

    QWidget* settingsView() const { return content(); }
    QLabel* failedLabel() const { return messageLabel(); }

private:
    void render();

    OvenSettingsCubit& m_cubit;
};
