#pragma once

class FakeBackend;

// Stores, regions and retail chains.
void addOrganisationRoutes(FakeBackend& backend);
