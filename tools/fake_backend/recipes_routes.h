#pragma once

class FakeBackend;

// The recipes with their steps, and the upload of the recipe editor's changes.
void addRecipesRoutes(FakeBackend& backend);
