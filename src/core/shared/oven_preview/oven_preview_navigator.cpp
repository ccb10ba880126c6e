/*
 * Turns a path of opened categories into the columns of the oven preview and moves along that
 * path. Opening and going back lengthen or cut the path, and the page buttons change the page
 * number kept in one of its components. column() asks the source for the matching entries at each
 * call, so the only entries kept here are the opened categories.
 */
#include "core/shared/oven_preview/oven_preview_navigator.h"

#include <algorithm>

namespace {
// Rounds up, so that a part-filled page counts: 9 entries give (9 + 3) / 4 = 3 pages, and 0
// entries give 0.
qint64 pageCountOf(qint64 entryCount) {
    return (entryCount + OvenPreviewNavigator::entriesPerPage - 1) /
           OvenPreviewNavigator::entriesPerPage;
}
} // namespace

OvenPreviewNavigator::OvenPreviewNavigator(std::shared_ptr<const OvenPreviewSource> source)
    : m_source(std::move(source))
    , m_path{PathComponent{}} {}

OvenPreviewColumn OvenPreviewNavigator::column(qint64 depth) const {
    OvenPreviewColumn column{.depth = depth};
    if (!isOpenLevel(depth))
        return column;
    const PathComponent& level = m_path.at(depth);
    OvenPreviewSource::Page page =
        m_source->page(depth, parentKeyOf(depth), entriesPerPage * level.page, entriesPerPage);
    // A source may hand back more than was asked for; without the cut, emptySlots would go
    // negative.
    if (page.entries.size() > entriesPerPage)
        page.entries.resize(entriesPerPage);
    const qint64 count = page.levelSize;
    const qint64 shown = page.entries.size();

    column.header = level.category;
    column.entries = std::move(page.entries);
    // The deepest level has no level below it to open into.
    if (depth == deepestLevel) {
        for (OvenPreviewEntry& entry : column.entries)
            entry.isCategory = false;
    }
    column.emptySlots = entriesPerPage - shown;
    column.hasInvisibleSlot = depth == 0;
    column.pageCount = std::max(pageCountOf(count), qint64(1));
    column.currentPage = level.page + 1;
    return column;
}

void OvenPreviewNavigator::open(qint64 depth, const OvenPreviewEntry& category) {
    if (!category.isCategory || !isOpenLevel(depth) || depth >= deepestLevel)
        return;
    // With three levels open, opening from depth 0 first cuts the path to one component, so two
    // levels remain afterwards.
    m_path.resize(depth + 1);
    m_path.append(PathComponent{.category = category, .page = 0});
}

void OvenPreviewNavigator::back(qint64 depth) {
    // The top level has no way back.
    if (depth < 1 || !isOpenLevel(depth))
        return;
    m_path.resize(depth);
}

void OvenPreviewNavigator::nextPage(qint64 depth) {
    if (!isOpenLevel(depth))
        return;
    // Asks for zero entries, as only the level's size is needed.
    const qint64 pageCount = pageCountOf(m_source->page(depth, parentKeyOf(depth), 0, 0).levelSize);
    if (pageCount == 0)
        return;
    qint64& page = m_path[depth].page;
    // On a level that shrank, this also pulls the page back: 0-based page 5 of a level now 2 pages
    // long becomes min(6, 1) = 1.
    page = std::min(page + 1, pageCount - 1);
}

void OvenPreviewNavigator::previousPage(qint64 depth) {
    if (!isOpenLevel(depth))
        return;
    qint64& page = m_path[depth].page;
    page = std::max(page - 1, qint64(0));
}

std::optional<QString> OvenPreviewNavigator::parentKeyOf(qint64 depth) const {
    const std::optional<OvenPreviewEntry>& category = m_path.at(depth).category;
    return category ? std::optional(category->key) : std::nullopt;
}
