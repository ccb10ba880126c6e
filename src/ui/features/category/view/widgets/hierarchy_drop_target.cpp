/*
 * Turns drag events into cubit calls, remembering the last hovered position so that repeated moves
 * over one row do not set the destination again.
 */
#include "ui/features/category/view/widgets/hierarchy_drop_target.h"

#include "core/features/category/cubit/category_cubit.h"
#include "ui/features/category/view/widgets/hierarchy_mime_data.h"

HierarchyDropTarget::HierarchyDropTarget(CategoryCubit& cubit)
    : m_cubit(cubit) {}

bool HierarchyDropTarget::accepts(const QMimeData* data) const {
    return m_cubit.state().isEditingEnabled && HierarchyMimeData::rowsOf(data).has_value();
}

void HierarchyDropTarget::hover(qsizetype position) {
    if (m_hovered == position)
        return;
    m_hovered = position;
    m_cubit.setDragToDestination(position);
}

void HierarchyDropTarget::leave() {
    m_hovered.reset();
    m_cubit.clearDragToDestination();
}

void HierarchyDropTarget::drop(const QMimeData* data, qsizetype position) {
    // Forgotten here as well as in leave, so the next drag records its destination even at the
    // same position.
    m_hovered.reset();
    const std::optional<QList<MenuRow>> rows = HierarchyMimeData::rowsOf(data);
    // Foreign data or locked editing only clears the destination.
    if (!rows || !m_cubit.state().isEditingEnabled) {
        m_cubit.clearDragToDestination();
        return;
    }
    m_cubit.addToCategory(rows, position);
}
