#pragma once

#include "core/data/models/user_event/user_event.h"
#include "core/features/user_event/cubit/state/user_event_cubit_state.h"
#include "core/shared/cubit.h"

#include <QCoro/QCoroTask>

// Records every transfer to an oven on the back-end. There is no retry and no reset: a
// failed post stays in the state until a later failure replaces it.
class UserEventCubit : public Cubit<UserEventCubitState> {
    Q_OBJECT
public:
    explicit UserEventCubit(QObject* parent = nullptr);

    // Posts the event; a failure ends in errorMessage, never in an exception. Posts may
    // overlap, so the loading flag falls with the first one to finish.
    QCoro::Task<> createOne(UserEvent event);
};
