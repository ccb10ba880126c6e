#include "ovens_routes.h"

#include "fake_backend.h"

void addOvensRoutes(FakeBackend& backend) {
    backend.addRoute("GET", QStringLiteral("/Ovens"), [&backend](const FakeRequest&) {
        return FakeResponse::json(200, backend.collection(QStringLiteral("Ovens")));
    });
}
