#pragma once

#include "ui/features/oven_settings/view/oven_settings_actions.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class OvenSettingsCubit;
class PageFooter;
class StyledOutlinedIconButton;

// The settings page's buttons: "Cloud Upload" uploads the edited settings and shows the
// upload's progress and outcome; "Send to Oven" sends what the back-end holds, so with edits
// not yet uploaded it first asks whether to send the stored settings anyway; then the settings
// export button. Upload and send wait while a call of the settings holder runs; upload also
// needs a loaded oven, so that a failed load can never upload to another oven. On a phone the
// buttons share the row.
class OvenSettingsPageFooter : public QWidget {
    Q_OBJECT
public:
    OvenSettingsPageFooter(OvenSettingsCubit& cubit, const OvenSettingsActions& actions,
                           bool isMobile, QWidget* parent = nullptr);

    StyledOutlinedIconButton* uploadButton() const { return m_upload; }
    StyledOutlinedIconButton* sendButton() const { return m_send; }
    // nullptr without an export button.
    QWidget* exportButton() const { return m_export; }
    PageFooter* bar() const { return m_bar; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void retranslate();
    QCoro::Task<> upload();
    QCoro::Task<> sendToOven();

    OvenSettingsCubit& m_cubit;
    std::function<QCoro::Task<>(QWidget* context)> m_sendToOven;
    StyledOutlinedIconButton* m_upload;
    StyledOutlinedIconButton* m_send;
    QWidget* m_export = nullptr;
    PageFooter* m_bar;
};
