#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_step/recipe_step.h"

#include <QString>
#include <QStringList>

// Recipes written as step lines "time/microwave/fan/convection/grill/buzzer/sequence", one per
// step in step-number order, so that a table row shows a whole recipe at a glance.
namespace samples {

// Steps numbered 1, 2, 3 ... with deviceUuids "<uuid>-s1", "<uuid>-s2", ...
Recipe recipe(const QStringList& stepLines, const QString& deviceUuid = QStringLiteral("r"),
              qint64 id = 0, qint64 number = 1);
// What RecipesRepository::createLocal makes: step 1 in sequence, every value 0.
QStringList newRecipeLines();

QString stepLine(const RecipeStep& step);
QStringList stepLines(const Recipe& recipe);

} // namespace samples
