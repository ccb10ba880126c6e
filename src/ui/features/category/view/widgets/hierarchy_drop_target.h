#pragma once

#include <QtGlobal>

#include <optional>

class CategoryCubit;
class QMimeData;

// What a position of the working list does with menu rows dragged over it: hovering records
// the row at that position as the drag destination, leaving clears it, dropping copies the
// rows there under the depth rules. The list and the area of an empty list share it.
class HierarchyDropTarget {
public:
    explicit HierarchyDropTarget(CategoryCubit& cubit);

    // Menu rows of this program's own drag, while editing is enabled.
    bool accepts(const QMimeData* data) const;
    // Records the destination only when the position changed.
    void hover(qsizetype position);
    void leave();
    void drop(const QMimeData* data, qsizetype position);

private:
    CategoryCubit& m_cubit;
    std::optional<qsizetype> m_hovered;
};
