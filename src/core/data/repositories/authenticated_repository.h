#pragma once

#include "core/data/repositories/data_repository.h"

// A repository whose requests carry the stored login token (JwtInterceptor).
class AuthenticatedRepository : public DataRepository {
public:
    explicit AuthenticatedRepository(
        std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>());
};
