#include "resource_routes.h"

#include "ovens_routes.h"

void addResourceRoutes(FakeBackend& backend) {
    addOvensRoutes(backend);
}
