/*
 * Places items in rows and starts a new row when the next item does not fit. Rows are worked out
 * in rowsFor(), which both setGeometry() and heightForWidth() use, so the height asked for matches
 * the rows laid out. It either gives items widths of their own or sets them in a grid of equal
 * cells. A change to the options or the items calls invalidate(), which drops the cached height.
 */
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

namespace {

int leastWidth(const QLayoutItem* item) {
    return std::max(item->minimumSize().width(), 0);
}

int largestWidth(const QLayoutItem* item) {
    // Never under the least width, as std::clamp() in preferredWidth() needs a lower bound that
    // does not pass the upper one.
    return std::max(item->maximumSize().width(), leastWidth(item));
}

int preferredWidth(const QLayoutItem* item) {
    return std::clamp(item->sizeHint().width(), leastWidth(item), largestWidth(item));
}

bool mayGrow(const QLayoutItem* item) {
    // A widget's policy is asked directly because expandingDirections() names only those that want
    // extra room, while a Preferred or Minimum widget may grow too.
    if (const QWidget* widget = item->widget())
        return widget->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
    return item->expandingDirections() & Qt::Horizontal;
}

bool mayGrowDown(const QLayoutItem* item) {
    if (const QWidget* widget = item->widget())
        return widget->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag;
    return item->expandingDirections() & Qt::Vertical;
}

// Hands out left in equal shares to the widths below their limits.
void share(QList<int>& widths, const QList<int>& limits, int& left) {
    while (left > 0) {
        QList<qsizetype> open;
        for (qsizetype index = 0; index < widths.size(); ++index) {
            if (widths[index] < limits[index])
                open.append(index);
        }
        // With all widths at their limits, the rest stays in left for the caller.
        if (open.isEmpty())
            return;
        // Rounds repeat because an item at its limit leaves room to the others: widths of 50 and
        // 50 with limits of 60 and 200 and 100 left become 60 and 100, then 60 and 140. The least
        // part of 1 keeps the loop moving when fewer units are left than there are open items.
        const int part = std::max(1, left / int(open.size()));
        for (const qsizetype index : open) {
            const int added = std::min({part, limits[index] - widths[index], left});
            widths[index] += added;
            left -= added;
        }
    }
}

// The widths of one row's items within room: each its least width, then the room in equal
// shares up to the preferred widths, then, where growing is allowed, to the items that may
// grow up to their largest.
QList<int> rowWidths(const QList<QLayoutItem*>& row, int room, bool grows) {
    QList<int> widths;
    QList<int> preferred;
    QList<int> largest;
    for (const QLayoutItem* item : row) {
        widths.append(leastWidth(item));
        preferred.append(preferredWidth(item));
        // An item that may not grow has its preferred width as its limit here, so the second
        // share() passes it over.
        largest.append(grows && mayGrow(item) ? largestWidth(item) : preferred.last());
    }
    // Negative when even the least widths do not fit, as for a single item wider than the row;
    // share() then does nothing.
    int left = room - std::accumulate(widths.begin(), widths.end(), 0);
    share(widths, preferred, left);
    share(widths, largest, left);
    return widths;
}

// The widths of a row whose first item gives up room first: the others at their preferred
// widths, the first with what they leave, within its own limits.
QList<int> yieldingRowWidths(const QList<QLayoutItem*>& row, int room) {
    // The 0 holds the first item's place until the others are added up.
    QList<int> widths{0};
    int others = 0;
    for (qsizetype index = 1; index < row.size(); ++index) {
        widths.append(preferredWidth(row[index]));
        others += widths.last();
    }
    const QLayoutItem* first = row.first();
    const int most = mayGrow(first) ? largestWidth(first) : preferredWidth(first);
    // With room for 300 and the others taking 180, the first item gets 120, as far as its own
    // limits allow.
    widths.first() = std::clamp(room - others, leastWidth(first), most);
    return widths;
}

} // namespace

FlowLayout::FlowLayout(QWidget* parent, Qt::Alignment rowAlignment)
    : QLayout(parent)
    , m_rowAlignment(rowAlignment) {}

FlowLayout::~FlowLayout() {
    // The layout owns its items, so each is deleted here; the widget inside a QWidgetItem is not
    // deleted with it.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::setUniformColumns(int columns) {
    // 0 turns the grid off, and a negative count is taken as 0.
    m_uniformColumns = std::max(columns, 0);
    invalidate();
}

void FlowLayout::setGrowsItems(bool grows) {
    m_growsItems = grows;
    invalidate();
}

void FlowLayout::setFirstItemYields(bool yields) {
    m_firstItemYields = yields;
    invalidate();
}

void FlowLayout::setFillsHeight(bool fills) {
    m_fillsHeight = fills;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
    invalidate();
}

void FlowLayout::addLayout(QLayout* layout) {
    // Gives the layout its parent and moves its widgets to this layout's widget, which addItem()
    // alone does not do.
    addChildLayout(layout);
    addItem(layout);
}

void FlowLayout::insertWidget(int index, QWidget* widget) {
    addChildWidget(widget);
    // An index out of range goes to the nearer end, so -1 inserts at the front, unlike in
    // QBoxLayout, where it appends.
    m_items.insert(std::clamp(qsizetype(index), qsizetype(0), m_items.size()),
                   new QWidgetItem(widget));
    invalidate();
}

int FlowLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // Out of range this gives nullptr, by which Qt's own loops over a layout know the end.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    Qt::Orientations directions;
    for (const QLayoutItem* item : m_items)
        directions |= item->expandingDirections();
    return directions;
}

void FlowLayout::invalidate() {
    // A width of -1 marks the cached height as unset.
    m_heightForWidth = {-1, 0};
    QLayout::invalidate();
}

int FlowLayout::heightForWidth(int width) const {
    if (m_heightForWidth.first != width) {
        const QMargins margins = contentsMargins();
        const int inner = width - margins.left() - margins.right();
        m_heightForWidth = {width, usedHeight(rowsFor(inner)) + margins.top() + margins.bottom()};
    }
    return m_heightForWidth.second;
}

QSize FlowLayout::minimumSize() const {
    // Room for the widest and the tallest item is enough, as each item can have a row to itself;
    // the height that the rows really need comes from heightForWidth().
    QSize least(0, 0);
    for (const QLayoutItem* item : shownItems())
        least = least.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    const QList<QLayoutItem*> items = shownItems();
    int width = 0;
    for (const QLayoutItem* item : items)
        width += preferredWidth(item);
    // The hint is one row of all shown items: three of 100 with a spacing of 8 give 316 before the
    // margins. A negative spacing counts as 0.
    width += std::max(spacing(), 0) * std::max(int(items.size()) - 1, 0);
    const QMargins margins = contentsMargins();
    width += margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QList<Row> rows = rowsFor(area.width());
    const int gap = std::max(spacing(), 0);
    int spare = m_fillsHeight ? std::max(area.height() - usedHeight(rows), 0) : 0;
    int top = area.top();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        // Dividing by the rows still to come leaves no pixel over: a spare 10 on three rows gives
        // 3, 3 and 4.
        const int added = spare / int(rows.size() - index);
        spare -= added;
        const int rowHeight = rows[index].height + added;
        for (const Placed& placed : rows[index].items) {
            // An item that may not grow down keeps its least height, as that is what heightOf()
            // returns while the layout fills its height.
            const int height = m_fillsHeight && mayGrowDown(placed.item)
                                   ? rowHeight
                                   : heightOf(placed.item, placed.width);
            // Only a grid item narrower than its cell is shifted; in the other mode the cell is
            // exactly as wide as the item.
            const int left = placed.cell.left() + offsetOf(placed.cell.width() - placed.width);
            const int down = m_rowAlignment & Qt::AlignVCenter ? (rowHeight - height) / 2 : 0;
            placed.item->setGeometry(QRect(area.left() + left, top + down, placed.width, height));
        }
        if (rowHeight > 0)
            top += rowHeight + gap;
    }
}

QList<FlowLayout::Row> FlowLayout::rowsFor(int width) const {
    const QList<QLayoutItem*> items = shownItems();
    return m_uniformColumns > 0 ? uniformRows(items, width) : ownWidthRows(items, width);
}

QList<FlowLayout::Row> FlowLayout::ownWidthRows(const QList<QLayoutItem*>& items, int width) const {
    const int gap = std::max(spacing(), 0);
    QList<Row> rows;
    for (qsizetype start = 0; start < items.size();) {
        // As many as fit at their least widths, or where the first yields, the others at their
        // preferred widths; at least one.
        const auto joining = [this](const QLayoutItem* item) {
            return m_firstItemYields ? preferredWidth(item) : leastWidth(item);
        };
        qsizetype end = start + 1;
        int used = leastWidth(items[start]);
        // With a width of 300, a gap of 8 and least widths of 100, two items use 208 and a third
        // would need 316, so it starts the next row.
        while (end < items.size() && used + gap + joining(items[end]) <= width)
            used += gap + joining(items[end++]);
        const QList<QLayoutItem*> members = items.mid(start, end - start);
        const int gaps = gap * int(members.size() - 1);
        const QList<int> widths = m_firstItemYields && members.size() > 1
                                      ? yieldingRowWidths(members, width - gaps)
                                      : rowWidths(members, width - gaps, m_growsItems);
        const int rowWidth = std::accumulate(widths.begin(), widths.end(), gaps);
        // A row wider than the layout starts at 0 instead of at a negative offset.
        int left = offsetOf(std::max(width - rowWidth, 0));
        Row row;
        for (qsizetype index = 0; index < members.size(); ++index) {
            row.items.append({members[index], QRect(left, 0, widths[index], 0), widths[index]});
            row.height = std::max(row.height, heightOf(members[index], widths[index]));
            left += widths[index] + gap;
        }
        rows.append(row);
        start = end;
    }
    return rows;
}

QList<FlowLayout::Row> FlowLayout::uniformRows(const QList<QLayoutItem*>& items, int width) const {
    const int gap = std::max(spacing(), 0);
    int widest = 0;
    for (const QLayoutItem* item : items)
        widest = std::max(widest, leastWidth(item));
    // Fewer items than columns make fewer columns, but at least 1, so the division below never
    // meets 0.
    int columns = std::max(std::min(m_uniformColumns, int(items.size())), 1);
    // Four columns of 100 with gaps of 8 need 424, so a width of 400 drops to three, which need
    // 316.
    while (columns > 1 && columns * widest + (columns - 1) * gap > width)
        --columns;
    // Those three cells then share the full width: (400 - 16) / 3 = 128. When not even one column
    // fits, the cell keeps the widest least width and runs over the edge.
    const int cell = std::max((width - (columns - 1) * gap) / columns, widest);
    QList<Row> rows;
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (index % columns == 0)
            rows.append(Row());
        QLayoutItem* item = items[index];
        const int itemWidth = std::clamp(cell, leastWidth(item), largestWidth(item));
        const int left = int(index % columns) * (cell + gap);
        rows.last().items.append({item, QRect(left, 0, cell, 0), itemWidth});
        rows.last().height = std::max(rows.last().height, heightOf(item, itemWidth));
    }
    return rows;
}

int FlowLayout::heightOf(QLayoutItem* item, int width) const {
    // Rows start from the least heights here, and setGeometry() hands out what is left of the
    // area.
    if (m_fillsHeight)
        return std::max(item->minimumSize().height(), 0);
    // A wrapping item is measured at the width it will really get, so the widths must be settled
    // before the heights.
    const int height =
        item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return std::max(std::clamp(height, item->minimumSize().height(), item->maximumSize().height()),
                    0);
}

// A row of nothing but empty placeholders takes no room, not even its gap.
int FlowLayout::usedHeight(const QList<Row>& rows) const {
    int height = 0;
    int shown = 0;
    for (const Row& row : rows) {
        height += row.height;
        shown += row.height > 0 ? 1 : 0;
    }
    // Rows of 30, 0 and 40 with a spacing of 8 come to 78, as two shown rows have one gap between
    // them.
    return height + std::max(spacing(), 0) * std::max(shown - 1, 0);
}

int FlowLayout::offsetOf(int spare) const {
    if (m_rowAlignment & Qt::AlignLeft)
        return 0;
    if (m_rowAlignment & Qt::AlignRight)
        return spare;
    // An alignment with neither left nor right centres.
    return spare / 2;
}

QList<QLayoutItem*> FlowLayout::shownItems() const {
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items) {
        // The item of a hidden widget is normally empty, so it takes neither a place nor a gap,
        // yet it stays in m_items for when the widget is shown again.
        if (!item->isEmpty())
            shown.append(item);
    }
    return shown;
}
