#pragma once

class FakeBackend;

// The ovens with their settings.
void addOvensRoutes(FakeBackend& backend);
