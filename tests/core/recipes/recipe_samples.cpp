/*
 * Converts between recipes and compact step lines of seven slash-separated numbers, so that tests
 * can build a recipe from text and compare a result as text.
 */
#include "recipe_samples.h"

namespace samples {

namespace {
// Reads the fields by position, in the order stepLine writes them: "60/0/100/200/0/0/1" gives
// cookingTime 60, fanSpeed 100, convectionOven 200 and sequence 1. Text that is not a number
// becomes 0.
RecipeStep stepFromLine(const QString& line, qint64 stepNumber, const QString& uuid) {
    const QStringList v = line.split(QLatin1Char('/'));
    Q_ASSERT(v.size() == 7);
    return RecipeStep{.id = 0,
                      .stepNumber = stepNumber,
                      .cookingTime = v[0].toLongLong(),
                      .microwavePower = v[1].toLongLong(),
                      .fanSpeed = v[2].toLongLong(),
                      .convectionOven = v[3].toLongLong(),
                      .grill = v[4].toLongLong(),
                      .buzzer = v[5].toLongLong(),
                      .sequence = v[6].toLongLong(),
                      .deviceUuid = uuid + QStringLiteral("-s%1").arg(stepNumber)};
}
} // namespace

Recipe recipe(const QStringList& lines, const QString& deviceUuid, qint64 id, qint64 number) {
    Recipe recipe{.id = id,
                  .name = QStringLiteral("Recipe %1").arg(number),
                  .number = number,
                  .color = QStringLiteral("Blue"),
                  .deviceUuid = deviceUuid};
    for (qsizetype i = 0; i < lines.size(); ++i)
        recipe.recipeSteps.append(stepFromLine(lines[i], i + 1, deviceUuid));
    return recipe;
}

QStringList newRecipeLines() {
    return {"0/0/0/0/0/0/1", "0/0/0/0/0/0/0", "0/0/0/0/0/0/0"};
}

// Inverse of stepFromLine for the seven values. The id, stepNumber and deviceUuid are not written,
// so steps that differ only in those give equal lines.
QString stepLine(const RecipeStep& s) {
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
        .arg(s.cookingTime)
        .arg(s.microwavePower)
        .arg(s.fanSpeed)
        .arg(s.convectionOven)
        .arg(s.grill)
        .arg(s.buzzer)
        .arg(s.sequence);
}

QStringList stepLines(const Recipe& recipe) {
    QStringList lines;
    for (const RecipeStep& step : recipe.recipeSteps)
        lines.append(stepLine(step));
    return lines;
}

} // namespace samples
