#pragma once

#include "core/features/oven_settings/cubit/state/oven_settings_cubit_state.h"
#include "core/shared/cubit.h"

#include <QCoro/QCoroTask>

// The settings of the oven the settings page shows. Not reset at log-out: the page loads the
// current oven's settings whenever it opens.
class OvenSettingsCubit : public Cubit<OvenSettingsCubitState> {
    Q_OBJECT
public:
    explicit OvenSettingsCubit(QObject* parent = nullptr);

    // Loads the oven with its settings; a success keeps an earlier error. A failure leaves no
    // oven and no settings, so nothing of another oven can be edited or uploaded in its
    // place, and sets errorMessage. The answer of a load overtaken by a newer one is dropped,
    // so a slow answer for an oven chosen before cannot replace the current oven's settings.
    QCoro::Task<> getSettings(qint64 ovenId);

private:
    quint64 m_latestLoad = 0;
};
