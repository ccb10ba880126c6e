#pragma once

class FakeBackend;

// What an oven receives: the transfer payloads, the USB files and their decoding.
void addOvenFilesRoutes(FakeBackend& backend);
