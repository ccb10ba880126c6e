#pragma once

#include "ui/features/menu_transfer/view/menu_transfer_expansion_tile_key.h"
#include "ui/features/menu_transfer/view/menu_transfer_sections.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"

#include <optional>

class ControlledExpansionTile;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The header, then "Category List" and "History" as collapsible panels in a scrolling
// column, at most one of them open ("Category List" at first), then the footer. A closed
// panel only hides its part, which keeps working.
class MenuTransferPageMobileLayout : public MobileScaffold {
    Q_OBJECT
public:
    // The room an open panel leaves to the rest of the column.
    static constexpr int reservedHeight = 135;

    explicit MenuTransferPageMobileLayout(QWidget* parent = nullptr);

    // Takes the page's parts into this layout.
    void place(const MenuTransferSections& sections);

    const std::optional<MenuTransferExpansionTileKey>& openPanel() const { return m_open; }
    ControlledExpansionTile* categoryTile() const { return m_categoryTile; }
    ControlledExpansionTile* historyTile() const { return m_historyTile; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ControlledExpansionTile* createTile(MenuTransferExpansionTileKey key, QLabel* title,
                                        QWidget* body);
    void toggle(MenuTransferExpansionTileKey key);
    void fitPanels();
    void retranslate();

    std::optional<MenuTransferExpansionTileKey> m_open = MenuTransferExpansionTileKey::categoryList;
    QVBoxLayout* m_header;
    QVBoxLayout* m_category;
    QVBoxLayout* m_history;
    QVBoxLayout* m_footer;
    QScrollArea* m_scroll;
    QLabel* m_categoryTitle;
    QLabel* m_historyTitle;
    ControlledExpansionTile* m_categoryTile;
    ControlledExpansionTile* m_historyTile;
};
