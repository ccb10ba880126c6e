#pragma once

class FakeBackend;

// The transfer events and the statistics they feed, one row per oven.
void addEventsRoutes(FakeBackend& backend);
