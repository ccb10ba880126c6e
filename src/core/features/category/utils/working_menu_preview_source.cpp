/*
 * Filters the menu editor's working rows by depth and parent key and converts the matches to
 * preview entries, in row order. Nothing is cached: each call reads the cubit's state again, so
 * the cubit must outlive this source. Row ids travel as decimal text, the form in which a parent
 * key is compared.
 */
#include "core/features/category/utils/working_menu_preview_source.h"

#include "core/data/mixins/image_properties.h"
#include "core/features/category/cubit/category_cubit.h"

namespace {
QString keyOf(MenuRowId rowId) {
    return QString::number(static_cast<quint64>(rowId));
}

std::optional<OvenPreviewEntry> entryOf(const MenuRow& row) {
    const menu::HierarchyItem& item = *row.item;
    // The category payload is tested first, so an item holding both payloads shows as a category.
    // The stored transparency is a percentage of opacity: 75 becomes 0.75.
    if (item.category) {
        return OvenPreviewEntry{.key = keyOf(row.rowId),
                                .name = item.name,
                                .isCategory = true,
                                .picture = item.category->decodedImage(),
                                .opacity = double(item.category->transparency) / 100.0,
                                .nameColor = item.category->color};
    }
    if (item.recipe) {
        return OvenPreviewEntry{.key = keyOf(row.rowId),
                                .name = item.name,
                                .picture = decodeImageData(item.recipe->imageData),
                                .opacity = double(item.recipe->transparency) / 100.0};
    }
    // A row with neither payload shows nothing.
    return std::nullopt;
}
} // namespace

WorkingMenuPreviewSource::WorkingMenuPreviewSource(const CategoryCubit& cubit)
    : m_cubit(cubit) {}

QList<OvenPreviewEntry>
WorkingMenuPreviewSource::entries(qint64 depth, const std::optional<QString>& parentKey) const {
    QList<OvenPreviewEntry> entries;
    for (const MenuRow& row : m_cubit.state().working.items) {
        if (row.item->depth != depth)
            continue;
        // Without a parentKey, rows of the wanted depth pass whatever their parent.
        if (parentKey && keyOf(row.parentRowId) != *parentKey)
            continue;
        if (std::optional<OvenPreviewEntry> entry = entryOf(row))
            entries.append(std::move(*entry));
    }
    return entries;
}
