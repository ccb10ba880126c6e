/*
 * Reads a sent menu from JSON and gives it back as JSON, text or a hash. The four functions work
 * on the same two lists, top-level recipes and top-level categories, so a list added to the record
 * has to be added to each of them.
 */
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace history {

JsonResult<RecipeHierarchy> RecipeHierarchy::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "RecipeHierarchy");
    // Categories hold their own recipes and subcategories, so these two reads take in the whole
    // tree.
    RecipeHierarchy hierarchy{
        .recipesRoot = read.list<Recipe>("recipesRoot"),
        .recipeCategories = read.list<RecipeCategory>("recipeCategories"),
    };
    return read.result(std::move(hierarchy));
}

OrderedJsonObject RecipeHierarchy::toJson() const {
    OrderedJsonObject json;
    json.insert("recipesRoot", recipesRoot).insert("recipeCategories", recipeCategories);
    return json;
}

QString RecipeHierarchy::toString() const {
    return RecordText("RecipeHierarchy")
        .field("recipesRoot", recipesRoot)
        .field("recipeCategories", recipeCategories)
        .toString();
}

size_t qHash(const RecipeHierarchy& hierarchy, size_t seed) {
    return hashFields(seed, hierarchy.recipesRoot, hierarchy.recipeCategories);
}

} // namespace history
