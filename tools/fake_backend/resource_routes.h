#pragma once

class FakeBackend;

// Adds the routes of every resource; each resource keeps its handlers in its own file.
void addResourceRoutes(FakeBackend& backend);
