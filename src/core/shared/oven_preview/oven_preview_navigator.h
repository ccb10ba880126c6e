#pragma once

#include "core/shared/oven_preview/oven_preview_column.h"
#include "core/shared/oven_preview/oven_preview_entry.h"
#include "core/shared/oven_preview/oven_preview_source.h"

#include <QList>

#include <memory>
#include <optional>

// The paging and navigation of the oven preview over any menu source: one level per open
// category (at most three), four entries per page, each level on its own page. It reads the
// source anew for every column, so a source that changes is shown at once; pages are not
// re-clamped when a level shrinks.
class OvenPreviewNavigator {
public:
    static constexpr qint64 entriesPerPage = 4;
    static constexpr qint64 deepestLevel = 2;

    struct PathComponent {
        std::optional<OvenPreviewEntry> category; // whose children the level lists
        qint64 page = 0;                          // 0-based

        bool operator==(const PathComponent&) const = default;
    };

    // Starts at the top level's first page.
    explicit OvenPreviewNavigator(std::shared_ptr<const OvenPreviewSource> source);

    const QList<PathComponent>& path() const { return m_path; }
    // The levels shown: 1 to 3; the deepest is levelCount() - 1.
    qint64 levelCount() const { return m_path.size(); }
    // The column of an open level; depth must be below levelCount().
    OvenPreviewColumn column(qint64 depth) const;

    // Opens a category of the level at depth in the level below it, from its first page, and
    // closes any deeper level; recipes, unknown levels and the deepest level open nothing.
    void open(qint64 depth, const OvenPreviewEntry& category);
    // Closes the level at depth and every deeper one; the level above keeps its page.
    void back(qint64 depth);
    // The page buttons stop at both ends and do nothing on a level without entries.
    void nextPage(qint64 depth);
    void previousPage(qint64 depth);

private:
    bool isOpenLevel(qint64 depth) const { return depth >= 0 && depth < m_path.size(); }
    // The key of the category whose children the level lists; none at the top.
    std::optional<QString> parentKeyOf(qint64 depth) const;

    std::shared_ptr<const OvenPreviewSource> m_source;
    QList<PathComponent> m_path;
};
