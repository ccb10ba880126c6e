/*
 * Posts one event through a repository made for that call and shows the progress in the state.
 */
#include "core/features/user_event/cubit/user_event_cubit.h"

#include "core/data/repositories/user_event_repository/user_event_repository.h"

UserEventCubit::UserEventCubit(QObject* parent)
    : Cubit(UserEventCubitState{}, parent) {}

QCoro::Task<> UserEventCubit::createOne(UserEvent event) {
    setLoading(true);
    UserEventRepository repository;
    const auto result = co_await whileAlive(repository.createOne(std::move(event)));
    // An empty result must leave here: the lines below read through it and change the state.
    if (!result)
        co_return;
    setLoading(false);
    if (!result->isSuccess())
        update([&result](UserEventCubitState& state) { state.errorMessage = result->message; });
}
