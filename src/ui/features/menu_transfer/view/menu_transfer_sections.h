#pragma once

#include <QVBoxLayout>

class HierarchySection;
class HistorySection;
class HistorySectionFooter;
class MenuTransferPageFooter;
class MenuTransferPageHeader;

// The parts of the history page, made once and placed by whichever layout is shown: the
// tree's open nodes and chosen row, and its listening for revisions, survive a change of
// layout.
struct MenuTransferSections {
    MenuTransferPageHeader* header = nullptr;
    HierarchySection* hierarchy = nullptr;
    HistorySection* history = nullptr;
    HistorySectionFooter* historyFooter = nullptr;
    MenuTransferPageFooter* footer = nullptr;
};

// An empty column in holder that a layout places a part into.
inline QVBoxLayout* createSectionSlot(QWidget* holder) {
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    return column;
}
