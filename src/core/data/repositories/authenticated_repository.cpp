/*
 * Adds the login token's interceptor to the client that the base class has already set up.
 */
#include "core/data/repositories/authenticated_repository.h"

#include "core/data/interceptors/jwt_interceptor.h"

AuthenticatedRepository::AuthenticatedRepository(std::unique_ptr<HttpClient> client)
    : DataRepository(std::move(client)) {
    // The parameter hides the method client() and has been moved from, hence the explicit this.
    this->client().addInterceptor(std::make_unique<JwtInterceptor>());
}
