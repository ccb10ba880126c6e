#include "core/features/user_event/cubit/user_event_cubit.h"

#include "core/data/repositories/user_event_repository/user_event_repository.h"

UserEventCubit::UserEventCubit(QObject* parent)
    : Cubit(UserEventCubitState{}, parent) {}

QCoro::Task<> UserEventCubit::createOne(UserEvent event) {
    setLoading(true);
    UserEventRepository repository;
    const auto result = co_await repository.createOne(std::move(event));
    setLoading(false);
    if (!result.isSuccess()) {
        auto next = state();
        next.errorMessage = result.message;
        emitState(std::move(next));
    }
}

void UserEventCubit::setLoading(bool isLoading) {
    auto next = state();
    next.isLoading = isLoading;
    emitState(std::move(next));
}
