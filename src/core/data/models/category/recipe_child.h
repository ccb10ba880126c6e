#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/recipe_step/recipe_step.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace menu {

// A recipe inside the menu tree that the menu editor receives.
struct RecipeChild {
    qint64 id = 0;
    QString name;
    qint64 indexNumber = 0;
    qint64 number = 0;
    std::optional<QString> image;
    qint64 imageZoom = 0;
    qint64 transparency = 0;
    QString color;
    std::optional<QString> imageData;
    std::optional<qint64> recipeCategoryId;
    QList<RecipeStep> recipeSteps;

    bool operator==(const RecipeChild&) const = default;

    static JsonResult<RecipeChild> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeChild& child, size_t seed = 0);

} // namespace menu
