#pragma once

#include <optional>

// Where the two oven previews differ in shape: the dialog's width on the desktop and the
// widths of the columns.
struct OvenPreviewArrangement {
    int maximumWidth = 800;
    // None: the open levels share the row equally.
    std::optional<int> columnWidth = 250;
    int mobileColumnWidth = 250;
};
