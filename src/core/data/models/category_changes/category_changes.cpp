/*
 * Gives the upload body its JSON, text and hash forms, each built from the same two members in the
 * same order.
 */
#include "core/data/models/category_changes/category_changes.h"

#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace menu {

OrderedJsonObject CategoryChanges::toJson() const {
    OrderedJsonObject json;
    json.insert("revisionName", revisionName).insert("menu", menu);
    return json;
}

QString CategoryChanges::toString() const {
    return RecordText("CategoryChanges")
        .field("revisionName", revisionName)
        .field("menu", menu)
        .toString();
}

// Takes the members that equality compares, so equal changes give equal hashes under one seed.
size_t qHash(const CategoryChanges& changes, size_t seed) {
    return hashFields(seed, changes.revisionName, changes.menu);
}

} // namespace menu
