#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/models/user_event/user_event.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/data_repository_result.h"

#include <QCoro/QCoroTask>

// The transfer events on the back-end's events resource.
class UserEventRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // POST of the event's JSON. data is the stored event when the answer has a body; a body
    // that is no event fails the call with the reading error.
    QCoro::Task<DataRepositoryResult<UserEvent>> createOne(UserEvent event);

private:
    EndpointsMapper m_endpoints;
};
