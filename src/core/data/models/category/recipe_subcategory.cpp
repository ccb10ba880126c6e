#include "core/data/models/category/recipe_subcategory.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace menu {

JsonResult<RecipeSubcategory> RecipeSubcategory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "RecipeSubcategory");
    RecipeSubcategory subcategory{
        .id = read.integer("id"),
        .name = read.text("name"),
        .indexNumber = read.integer("indexNumber"),
        .image = read.optionalText("image"),
        .color = read.text("color"),
        .categoryLevel = read.integer("categoryLevel"),
        .imageZoom = read.integer("imageZoom", defaultImageZoom),
        .transparency = read.integer("transparency", defaultTransparency),
        .recipes = read.listOrEmpty<RecipeChild>("recipes"),
        .imageData = read.optionalText("imageData"),
    };
    return read.result(std::move(subcategory));
}

OrderedJsonObject RecipeSubcategory::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("indexNumber", indexNumber)
        .insert("image", image)
        .insert("color", color)
        .insert("categoryLevel", categoryLevel)
        .insert("imageZoom", imageZoom)
        .insert("transparency", transparency)
        .insert("recipes", recipes)
        .insert("imageData", imageData);
    return json;
}

QString RecipeSubcategory::toString() const {
    return RecordText("RecipeSubcategory")
        .field("id", id)
        .field("name", name)
        .field("indexNumber", indexNumber)
        .field("image", image)
        .field("color", color)
        .field("categoryLevel", categoryLevel)
        .field("imageZoom", imageZoom)
        .field("transparency", transparency)
        .field("recipes", recipes)
        .field("imageData", imageData)
        .toString();
}

size_t qHash(const RecipeSubcategory& subcategory, size_t seed) {
    return hashFields(seed, subcategory.id, subcategory.name, subcategory.indexNumber,
                      subcategory.image, subcategory.color, subcategory.categoryLevel,
                      subcategory.imageZoom, subcategory.transparency, subcategory.recipes,
                      subcategory.imageData);
}

} // namespace menu
