#pragma once

// The collapsible panels of the history page's mobile layout.
enum class MenuTransferExpansionTileKey { categoryList, historyList };
