/*
 * Turns a set of local recipe changes into JSON, into text and into a hash, each taking the same
 * three members in the same order.
 */
#include "core/data/models/recipe_changes/recipe_changes.h"

#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

OrderedJsonObject RecipeChanges::toJson() const {
    OrderedJsonObject json;
    json.insert("revisionName", revisionName)
        .insert("recipes", recipes)
        .insert("deleteIds", deleteIds);
    return json;
}

QString RecipeChanges::toString() const {
    return RecordText("RecipeChanges")
        .field("revisionName", revisionName)
        .field("recipes", recipes)
        .field("deleteIds", deleteIds)
        .toString();
}

// Equality compares these same members, so equal changes hash alike under one seed.
size_t qHash(const RecipeChanges& changes, size_t seed) {
    return hashFields(seed, changes.revisionName, changes.recipes, changes.deleteIds);
}
