#pragma once

#include "core/shared/oven_preview/oven_preview_entry.h"

#include <QList>

#include <optional>

// What one column of the oven preview shows for the page its level is on.
struct OvenPreviewColumn {
    qint64 depth = 0;
    // The opened category, shown first with the control that goes back a level; none at the
    // top level.
    std::optional<OvenPreviewEntry> header;
    // This page's entries, at most OvenPreviewNavigator::entriesPerPage; an entry whose
    // isCategory is set is the one that can be tapped.
    QList<OvenPreviewEntry> entries;
    // Empty tiles after the entries, so every page has the same number of slots.
    qint64 emptySlots = 0;
    // One more tile, drawn fully transparent: the top level keeps the height of the columns
    // that have a header.
    bool hasInvisibleSlot = false;
    qint64 pageCount = 1;   // for the indicator: at least 1
    qint64 currentPage = 1; // 1-based

    bool operator==(const OvenPreviewColumn&) const = default;
};
