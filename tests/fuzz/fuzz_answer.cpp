// One libFuzzer target per back-end answer or file content: KMV_FUZZ_RECORD names the record
// whose reader the target feeds. Any input must be read or refused without a crash, and
// whatever is read must write JSON that reads back as the same value. The text reader, which
// reads the bytes without QJsonDocument, must leave them, take what the document reading
// takes, or refuse what it refuses.
#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_record_reading.h"
#include "core/data/convertors/json_text_value.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/export_file_content/export_file_recipes.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/data/models/region/region.h"
#include "core/data/models/retail_chain/retail_chain.h"
#include "core/data/models/role/role.h"
#include "core/data/models/store/store.h"
#include "core/data/models/user/user.h"
#include "core/data/models/user_event/user_event.h"

#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <type_traits>

namespace {

template <typename Record>
void requireRoundTrip(const Record& record) {
    const QJsonDocument written = QJsonDocument::fromJson(record.toJson().toJsonText());
    const auto reread = Record::fromJson(written.object());
    if (!written.isObject() || !reread || !(*reread == record) || qHash(*reread) != qHash(record))
        std::abort();
}

// The menu transfer history turns this answer into a tree and walks it.
void requireWalkableTree(const history::RecipeHierarchy& hierarchy) {
    const HierarchyNode root = HierarchyNode::fromRecipeHierarchy(hierarchy);
    const QList<HierarchyNode> nodes = root.preorderTraversal();
    const QSet<HierarchyNode> everyNode(nodes.cbegin(), nodes.cend());
    if (root.expandablePreorderTraversal(everyNode, true).size() != nodes.size())
        std::abort();
    (void)root.toJson().toJsonText();
}

template <typename Record>
void exercise(const Record& record) {
    requireRoundTrip(record);
    (void)record.toString();
    if constexpr (requires { record.decodedImage(); })
        (void)record.decodedImage();
    if constexpr (std::is_same_v<Record, history::RecipeHierarchy>)
        requireWalkableTree(record);
}

// The text with its room in front, none after it: what the text reader may read past the end
// lies outside the allocation.
QByteArray withFrontDropped(const QByteArray& text) {
    constexpr qsizetype front = 2 * JsonTextValue::padding;
    QByteArray dropped(front + text.size(), ' ');
    std::copy(text.cbegin(), text.cend(), dropped.begin() + front);
    dropped.remove(0, front);
    return dropped;
}

// Read in place from a copy with room after it and copied from the fuzzer's exact buffer or
// from one with room only in front, the text reader takes what the document reading took,
// refuses what it did not take, or leaves the text.
template <typename Value>
void requireTextReadingAgrees(const QByteArray& text, const std::optional<Value>& throughDocument) {
    QByteArray roomy(text.constData(), text.size());
    roomy.reserve(text.size() + JsonTextValue::padding);
    for (const QByteArray& form : {roomy, text, withFrontDropped(text)}) {
        const std::optional<JsonResult<Value>> read = field_list::readJsonText<Value>(form);
        if (!read)
            continue;
        if (read->hasValue() ? !(throughDocument && read->value() == *throughDocument)
                             : throughDocument.has_value())
            std::abort();
    }
}

template <typename Value, typename Read>
std::optional<Value> valueOf(const Read& read) {
    if (!read)
        return std::nullopt;
    return *read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Record = KMV_FUZZ_RECORD;
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const bool parsed = error.error == QJsonParseError::NoError;
    std::optional<QList<Record>> list;
    std::optional<Record> one;
    if (parsed && document.isArray()) {
        list = valueOf<QList<Record>>(readRecordList<Record>(QJsonValue(document.array())));
        for (const Record& record : list.value_or(QList<Record>()))
            exercise(record);
    } else if (parsed && document.isObject()) {
        one = valueOf<Record>(readRecord<Record>(QJsonValue(document.object())));
        if (one)
            exercise(*one);
    }
    requireTextReadingAgrees(text, list);
    requireTextReadingAgrees(text, one);
    return 0;
}
