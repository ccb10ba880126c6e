#pragma once

#include "core/features/category/cubit/state/menu_row.h"

#include <QList>
#include <QMimeData>

// What a reference row carries while it is dragged: the menu rows, under a type of this
// program's own. Only a drag started in this process carries the rows themselves; the same
// type from anywhere else brings no rows and is refused.
class HierarchyMimeData : public QMimeData {
    Q_OBJECT
public:
    static inline const QString mimeType = QStringLiteral("application/x-kmv-tavrolin-menu-rows");

    explicit HierarchyMimeData(QList<MenuRow> rows);

    const QList<MenuRow>& rows() const { return m_rows; }

    // The rows a drop brings; none for a drag that did not start in this process.
    static std::optional<QList<MenuRow>> rowsOf(const QMimeData* data);

private:
    QList<MenuRow> m_rows;
};
