/*
 * Gives a node's content its JSON, text and hash forms, each passing on recipe and then category,
 * even when one is empty.
 */
#include "core/data/models/hierarchy_node_content/hierarchy_node_content.h"

#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

OrderedJsonObject HierarchyNodeContent::toJson() const {
    OrderedJsonObject json;
    json.insert("recipe", recipe).insert("category", category);
    return json;
}

QString HierarchyNodeContent::toString() const {
    return RecordText("HierarchyNodeContent")
        .field("recipe", recipe)
        .field("category", category)
        .toString();
}

// Covers both members that equality compares, so equal contents hash alike under one seed.
size_t qHash(const HierarchyNodeContent& content, size_t seed) {
    return hashFields(seed, content.recipe, content.category);
}
