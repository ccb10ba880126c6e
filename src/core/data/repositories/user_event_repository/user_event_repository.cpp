/*
 * Posts an event and reads the answer as an event; any answer the wrapped call counts as success
 * will do, not just status 200.
 */
#include "core/data/repositories/user_event_repository/user_event_repository.h"

#include "core/data/repositories/repository_support/answer_reading.h"

QCoro::Task<DataRepositoryResult<UserEvent>> UserEventRepository::createOne(UserEvent event) {
    const auto answer =
        co_await post(m_endpoints.userEvents(), JsonBody::fromText(event.toJson().toJsonText()));
    co_return recordRead<UserEvent>(answer);
}
