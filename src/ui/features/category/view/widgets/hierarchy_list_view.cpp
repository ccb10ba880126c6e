/*
 * Turns mouse, key and drag events on one menu hierarchy into calls on the cubit and the drop
 * target. Taps and keys meet in activate(), which changes only the cubit's state; the model hears
 * of that change and updates what is shown. A reference row pulled far enough becomes a drag
 * through createDrag(), which runs until it ends. On the receiving list the drag events keep the
 * model's outlined position and the drop target's hover in step, and clear both when the drag
 * leaves.
 */
#include "ui/features/category/view/widgets/hierarchy_list_view.h"

#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/depth_rules.h"
#include "ui/features/category/view/widgets/hierarchy_drag_widget.h"
#include "ui/features/category/view/widgets/hierarchy_list_model.h"
#include "ui/features/category/view/widgets/hierarchy_mime_data.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {
// A drag this close to the top or bottom edge scrolls the list.
constexpr int edgeScrollBand = 32;
// Pixels for each drag move event, as the list scrolls per pixel.
constexpr int edgeScrollStep = 16;

// Membership is tested by row id, so it does not depend on the rest of a row's content.
QSet<MenuRowId> idsOf(const QList<MenuRow>& rows) {
    QSet<MenuRowId> ids;
    for (const MenuRow& row : rows)
        ids.insert(row.rowId);
    return ids;
}
} // namespace

// m_acceptsDrops is declared before m_model and also decides whether the model has a placeholder,
// so the two go together. The view is the parent of the model and the delegate and deletes them.
HierarchyListView::HierarchyListView(CategoryCubit& cubit, bool reference, bool isMobile,
                                     QWidget* parent)
    : QListView(parent)
    , m_cubit(cubit)
    , m_reference(reference)
    , m_isMobile(isMobile)
    , m_acceptsDrops(!reference && !isMobile)
    , m_model(new HierarchyListModel(cubit, reference, m_acceptsDrops, this))
    , m_delegate(new HierarchyItemDelegate(isMobile, this))
    , m_drop(cubit) {
    setObjectName(reference ? QStringLiteral("referenceList") : QStringLiteral("workingList"));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    // Qt's own selection is off, since the selected row is kept in the cubit and reaches the
    // delegate through SelectedRole.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Switches off Qt's item dragging and also resets acceptDrops, so the setAcceptDrops() calls
    // must come after it.
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAcceptDrops(m_acceptsDrops);
    viewport()->setAcceptDrops(m_acceptsDrops);
}

bool HierarchyListView::rowsDraggable() const {
    // Read from the live state on each call, so locking the editing stops new drags at once.
    return m_reference && !m_isMobile && m_cubit.state().isEditingEnabled;
}

QRect HierarchyListView::partRect(int position, HierarchyItemDelegate::Part part) const {
    const QModelIndex index = m_model->index(position);
    return m_delegate->partRect(part, visualRect(index), index);
}

int HierarchyListView::dropPositionAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    // The space below the last row counts as the placeholder. A list without one yields -1.
    return index.isValid() ? index.row() : m_model->placeholderRow();
}

void HierarchyListView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    // A press only records where it began; the action waits for the release. The persistent index
    // follows its row if rows come or go in between, and turns invalid if that row is removed.
    m_pressed = indexAt(event->position().toPoint());
    m_pressPosition = event->position().toPoint();
    if (m_pressed.isValid())
        setCurrentIndex(m_pressed);
}

void HierarchyListView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed.isValid() || !rowsDraggable())
        return;
    // Small movements stay a tap. The distance is the sum of both axes: 6 across and 5 down count
    // as 11, enough for a start distance of 10.
    if ((event->position().toPoint() - m_pressPosition).manhattanLength() <
        QApplication::startDragDistance())
        return;
    const int position = m_pressed.row();
    // Cleared before the drag runs, so a later release is not taken for a tap on this row.
    m_pressed = QPersistentModelIndex();
    startRowDrag(position);
}

void HierarchyListView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex released = indexAt(event->position().toPoint());
    // Worked out before m_pressed is reset. The reset happens for every button, so no release
    // leaves an old press behind.
    const bool sameRow = m_pressed.isValid() && released == m_pressed;
    m_pressed = QPersistentModelIndex();
    if (event->button() != Qt::LeftButton || !sameRow)
        return;
    // The point of release picks the part: a press on the body released on the check box of the
    // same row toggles the check.
    activate(released.row(),
             m_delegate->partAt(event->position().toPoint(), visualRect(released), released));
}

// Two quick taps are two taps: a second tap on the body clears the selection again.
void HierarchyListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press as a double click, so it has to be recorded here for the release
    // after it to find a pressed row.
    mousePressEvent(event);
}

void HierarchyListView::activate(int position, HierarchyItemDelegate::Part part) {
    const std::optional<MenuRow> row = m_model->rowAt(position);
    // The placeholder has no row, so activating it does nothing.
    if (!row)
        return;
    switch (part) {
    case HierarchyItemDelegate::Part::checkBox:
        // Check and expansion are set to the opposite of their current value in the hierarchy that
        // this list shows.
        m_cubit.setChecked(*row, !m_cubit.isChecked(*row, m_reference), m_reference);
        break;
    case HierarchyItemDelegate::Part::expandButton:
        m_cubit.setExpanded(*row, !m_cubit.isExpanded(*row, m_reference), m_reference);
        break;
    case HierarchyItemDelegate::Part::body:
        m_cubit.setSelected(*row, m_reference);
        break;
    case HierarchyItemDelegate::Part::none:
        break;
    }
}

void HierarchyListView::keyPressEvent(QKeyEvent* event) {
    // Without a current index the row is -1, rowAt() gives none, and the key goes to QListView.
    const int position = currentIndex().row();
    const std::optional<MenuRow> row = m_model->rowAt(position);
    using Part = HierarchyItemDelegate::Part;
    if (row) {
        switch (event->key()) {
        case Qt::Key_Space:
            // Keys skip partAt(), so the editing lock has to be tested here. The key is consumed
            // either way.
            if (m_cubit.state().isEditingEnabled)
                activate(position, Part::checkBox);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            activate(position, Part::body);
            return;
        case Qt::Key_Right:
        case Qt::Key_Left:
            // Toggles only when the state differs from what the key asks for: Right opens a
            // collapsed category (false against true) and does nothing on an open one.
            if (row->isCategory() &&
                m_cubit.isExpanded(*row, m_reference) != (event->key() == Qt::Key_Right))
                activate(position, Part::expandButton);
            return;
        default:
            break;
        }
    }
    QListView::keyPressEvent(event);
}

HierarchyListView::PreparedDrag HierarchyListView::createDrag(int position) {
    const std::optional<MenuRow> row = m_model->rowAt(position);
    // Tested here as well as in mouseMoveEvent(), since this method is public.
    if (!row || !rowsDraggable())
        return {};
    const QList<MenuRow> batch = m_cubit.flattenCheckedList();
    const bool inBatch = idsOf(batch).contains(row->rowId);
    const QColor colour = ThemeGetter::colorScheme(this).primary;
    std::optional<MenuRow> item;
    std::optional<QString> description;
    // The drag picture shows either a description of the whole batch or the single row, so just
    // one of the two is set.
    if (inBatch)
        description =
            depth_rules::getDragDropCheckedDescription(LocalizationsGetter::of(this), batch);
    else
        item = row;
    HierarchyDragWidget look(item, description, colour);
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data. A row outside the checked batch travels alone,
    // even when other rows are checked.
    drag->setMimeData(new HierarchyMimeData(inBatch ? batch : QList<MenuRow>{*row}));
    // The widget serves only to be rendered into a pixmap and may go when the method returns.
    drag->setPixmap(look.grab());
    drag->setHotSpot(QPoint(0, 0));
    return PreparedDrag{.drag = drag,
                        .fadedRow = inBatch ? std::nullopt : std::optional(row->rowId)};
}

void HierarchyListView::startRowDrag(int position) {
    const PreparedDrag prepared = createDrag(position);
    if (!prepared.drag)
        return;
    m_model->setFadedRow(prepared.fadedRow);
    // exec() returns only when the drag is over and handles events meanwhile, so the view may be
    // destroyed during it. The guarded pointer then turns null and m_model is not touched.
    const QPointer<HierarchyListView> alive(this);
    prepared.drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (alive)
        m_model->setFadedRow(std::nullopt);
}

void HierarchyListView::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_acceptsDrops || !m_drop.accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // Answers with the one action that startRowDrag() offers, whatever action was proposed.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const int position = dropPositionAt(event->position().toPoint());
    m_model->setDropTarget(position);
    m_drop.hover(position);
}

void HierarchyListView::dragMoveEvent(QDragMoveEvent* event) {
    if (!m_acceptsDrops || !m_drop.accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // Scrolls before the position is looked up, so the outlined row is the one now under the
    // pointer.
    scrollNearEdge(event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const int position = dropPositionAt(event->position().toPoint());
    m_model->setDropTarget(position);
    m_drop.hover(position);
}

void HierarchyListView::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
    endHover();
}

void HierarchyListView::dropEvent(QDropEvent* event) {
    if (!m_acceptsDrops || !m_drop.accepts(event->mimeData())) {
        event->ignore();
        // A refused drop ends the drag too, and no leave event follows, so the outline and hover
        // are cleared here.
        endHover();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The position is taken before drop() gets the chance to change the rows.
    const int position = dropPositionAt(event->position().toPoint());
    m_model->setDropTarget(-1);
    m_drop.drop(event->mimeData(), position);
}

// Clears both halves of the hover: the outline in the model and the drop target's own state.
void HierarchyListView::endHover() {
    m_model->setDropTarget(-1);
    m_drop.leave();
}

void HierarchyListView::scrollNearEdge(const QPoint& point) {
    QScrollBar* bar = verticalScrollBar();
    // The scroll bar clamps the value at its ends. In a viewport 400 high, y 31 scrolls up and y
    // 369 down, while 32 to 368 leave the list still. Where the bands overlap in a very low
    // viewport, the upper one wins.
    if (point.y() < edgeScrollBand)
        bar->setValue(bar->value() - edgeScrollStep);
    else if (point.y() > viewport()->height() - edgeScrollBand)
        bar->setValue(bar->value() + edgeScrollStep);
}
