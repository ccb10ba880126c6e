#pragma once

class FakeBackend;

void addOvensRoutes(FakeBackend& backend);
