#pragma once

#include "core/shared/oven_preview/oven_preview_entry.h"

#include <QList>
#include <QString>

#include <optional>

// Where an oven preview takes its entries from: the menu editor's working rows or the tree of
// a stored revision.
class OvenPreviewSource {
public:
    virtual ~OvenPreviewSource() = default;

    // The entries of one level, in menu order: those of that depth (0 to 2) whose parent is
    // the entry with parentKey, or every entry of that depth when parentKey is none.
    virtual QList<OvenPreviewEntry> entries(qint64 depth,
                                            const std::optional<QString>& parentKey) const = 0;
    // At most count entries of the level from first on, and the level's size: a page shows a
    // few entries of a level that may be long. By default cut from the whole level.
    struct Page {
        QList<OvenPreviewEntry> entries;
        qsizetype levelSize = 0;
    };
    virtual Page page(qint64 depth, const std::optional<QString>& parentKey, qsizetype first,
                      qsizetype count) const {
        const QList<OvenPreviewEntry> level = entries(depth, parentKey);
        return {level.mid(first, count), level.size()};
    }

protected:
    OvenPreviewSource() = default;
    OvenPreviewSource(const OvenPreviewSource&) = default;
    OvenPreviewSource& operator=(const OvenPreviewSource&) = default;
};
