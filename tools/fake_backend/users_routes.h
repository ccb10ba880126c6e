#pragma once

class FakeBackend;

// The login, the scoped re-login, the user accounts and their roles.
void addUsersRoutes(FakeBackend& backend);
