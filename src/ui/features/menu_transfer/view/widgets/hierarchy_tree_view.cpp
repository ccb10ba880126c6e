/*
 * Turns mouse and key input on the tree into two signals, rowTapped and expandRequested, and
 * leaves it to the receiver to choose or open anything. QTreeView's own branches, selection and
 * expanding by the user are switched off. A mouse press is first tested against the row's expand
 * button; m_pressOnButton carries the result to the release, so that one press never counts as
 * both. The keys act on the current index and send the same signals.
 */
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_view.h"

#include "ui/features/menu_transfer/view/widgets/hierarchy_node_delegate.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_model.h"

#include <QKeyEvent>
#include <QMouseEvent>

HierarchyTreeView::HierarchyTreeView(QWidget* parent)
    : QTreeView(parent)
    , m_delegate(new HierarchyNodeDelegate(this)) {
    setObjectName(QStringLiteral("hierarchyTree"));
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // This stops only the user's expanding; expand() and collapse() called from code still work.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    // Holds because the delegate gives each row the same height.
    setUniformRowHeights(true);
    setAnimated(false);
    // The highlight comes from the model's isChosenRole instead. The current index still moves,
    // and the keys depend on it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QTreeView { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    connect(this, &QAbstractItemView::clicked, this, &HierarchyTreeView::rowTapped);
    setMobile(false);
}

void HierarchyTreeView::setMobile(bool isMobile) {
    m_delegate->setMobile(isMobile);
    setIndentation(isMobile ? mobileIndentation : desktopIndentation);
    // The view does not notice a changed delegate setting, so the repaint is asked for here.
    viewport()->update();
}

QRect HierarchyTreeView::expandButtonRect(const QModelIndex& index) const {
    // The empty rectangle contains no point, so a press on a row without a button, or on no row,
    // never counts as a button press.
    if (!index.data(HierarchyTreeModel::isExpandableRole).toBool())
        return {};
    return HierarchyNodeDelegate::expandButtonRect(visualRect(index));
}

// The rows carry their own expand buttons.
void HierarchyTreeView::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

bool HierarchyTreeView::pressExpandButton(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    if (!expandButtonRect(index).contains(position))
        return false;
    // Makes this the current row, as the base class is skipped for such a press and the keys
    // should go on from here.
    setCurrentIndex(index);
    emit expandRequested(index);
    return true;
}

void HierarchyTreeView::mousePressEvent(QMouseEvent* event) {
    m_pressOnButton = pressExpandButton(event);
    if (!m_pressOnButton)
        QTreeView::mousePressEvent(event);
}

// The release of a press on an expand button is no tap on the row.
void HierarchyTreeView::mouseReleaseEvent(QMouseEvent* event) {
    // Without the base class no clicked signal is sent, hence no rowTapped. The exchange also
    // clears the flag for the next release.
    if (std::exchange(m_pressOnButton, false))
        return;
    QTreeView::mouseReleaseEvent(event);
}

// Qt delivers the second press of a double click here instead of to mousePressEvent. Handling it
// alike lets two quick presses on the button send two requests.
void HierarchyTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressOnButton = pressExpandButton(event);
    if (!m_pressOnButton)
        QTreeView::mouseDoubleClickEvent(event);
}

void HierarchyTreeView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    const bool expandable = current.data(HierarchyTreeModel::isExpandableRole).toBool();
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
        // Right and plus only ask to open, left and minus only to close. On a leaf, or a row
        // already in that state, the key goes on to QTreeView.
        if (expandable && !isExpanded(current)) {
            emit expandRequested(current);
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Minus:
        if (expandable && isExpanded(current)) {
            emit expandRequested(current);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Sends the same signal as a click, so on the chosen row the key takes the choice back.
        if (current.isValid()) {
            emit rowTapped(current);
            return;
        }
        break;
    default:
        break;
    }
    QTreeView::keyPressEvent(event);
}
