#pragma once

class FakeBackend;

// The menu of the menu editor, its upload as a named revision, and the history of revisions.
void addMenuRoutes(FakeBackend& backend);
