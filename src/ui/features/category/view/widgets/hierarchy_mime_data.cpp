#include "ui/features/category/view/widgets/hierarchy_mime_data.h"

HierarchyMimeData::HierarchyMimeData(QList<MenuRow> rows)
    : m_rows(std::move(rows)) {
    // The type alone tells drop targets what comes; the rows stay in this object.
    setData(mimeType, QByteArray::number(m_rows.size()));
}

std::optional<QList<MenuRow>> HierarchyMimeData::rowsOf(const QMimeData* data) {
    const auto* rows = qobject_cast<const HierarchyMimeData*>(data);
    if (!rows || rows->m_rows.isEmpty())
        return std::nullopt;
    return rows->m_rows;
}
