/*
 * Calls the registration function of each resource on one backend, so a new resource takes part
 * once its own call is added here.
 */
#include "resource_routes.h"

#include "events_routes.h"
#include "menu_routes.h"
#include "organisation_routes.h"
#include "oven_files_routes.h"
#include "ovens_routes.h"
#include "recipes_routes.h"
#include "users_routes.h"

void addResourceRoutes(FakeBackend& backend) {
    addUsersRoutes(backend);
    addOrganisationRoutes(backend);
    addOvensRoutes(backend);
    addOvenFilesRoutes(backend);
    addRecipesRoutes(backend);
    addMenuRoutes(backend);
    addEventsRoutes(backend);
}
