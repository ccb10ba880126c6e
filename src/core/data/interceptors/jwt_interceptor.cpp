/*
 * Sets the "Authorization" header of a request and lets it go on in every case: a missing database
 * or token changes the header's text but does not fail the request.
 */
#include "core/data/interceptors/jwt_interceptor.h"

#include "core/data/local/local_database.h"
#include "core/foundation/service_registry.h"

std::optional<HttpError> JwtInterceptor::onRequest(HttpRequest& request) {
    const auto database = ServiceRegistry::instance().get<LocalDatabase>();
    const std::optional<QString> token = database ? database->storedToken() : std::nullopt;
    request.headers.insert("Authorization", token ? token->toUtf8() : QByteArray(notAuthenticated));
    return std::nullopt;
}
