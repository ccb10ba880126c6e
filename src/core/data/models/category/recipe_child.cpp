#include "core/data/models/category/recipe_child.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace menu {

JsonResult<RecipeChild> RecipeChild::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "RecipeChild");
    RecipeChild child{
        .id = read.integer("id"),
        .name = read.text("name"),
        .indexNumber = read.integer("indexNumber"),
        .number = read.integer("number"),
        .image = read.optionalText("image"),
        .imageZoom = read.integer("imageZoom"),
        .transparency = read.integer("transparency"),
        .color = read.text("color"),
        .imageData = read.optionalText("imageData"),
        .recipeCategoryId = read.optionalInteger("recipeCategoryId"),
        .recipeSteps = read.listOrEmpty<RecipeStep>("recipeSteps"),
    };
    return read.result(std::move(child));
}

OrderedJsonObject RecipeChild::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("indexNumber", indexNumber)
        .insert("number", number)
        .insert("image", image)
        .insert("imageZoom", imageZoom)
        .insert("transparency", transparency)
        .insert("color", color)
        .insert("imageData", imageData)
        .insert("recipeCategoryId", recipeCategoryId)
        .insert("recipeSteps", recipeSteps);
    return json;
}

QString RecipeChild::toString() const {
    return RecordText("RecipeChild")
        .field("id", id)
        .field("name", name)
        .field("indexNumber", indexNumber)
        .field("number", number)
        .field("image", image)
        .field("imageZoom", imageZoom)
        .field("transparency", transparency)
        .field("color", color)
        .field("imageData", imageData)
        .field("recipeCategoryId", recipeCategoryId)
        .field("recipeSteps", recipeSteps)
        .toString();
}

size_t qHash(const RecipeChild& child, size_t seed) {
    return hashFields(seed, child.id, child.name, child.indexNumber, child.number, child.image,
                      child.imageZoom, child.transparency, child.color, child.imageData,
                      child.recipeCategoryId, child.recipeSteps);
}

} // namespace menu
