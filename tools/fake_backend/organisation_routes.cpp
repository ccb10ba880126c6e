/*
 * Registers stores, regions and retail chains as plain record resources that require a name;
 * stores have two more optional texts than the others.
 */
#include "organisation_routes.h"

#include "record_routes.h"

void addOrganisationRoutes(FakeBackend& backend) {
    const QStringList place{"country", "city", "zipCode", "address"};
    addRecordRoutes(
        backend,
        {"/Stores", "Stores", {"name"}, QStringList{"storeName", "retailChainName"} + place});
    addRecordRoutes(backend, {"/Region", "Region", {"name"}, place});
    addRecordRoutes(backend, {"/RetailChain", "RetailChain", {"name"}, place});
}
