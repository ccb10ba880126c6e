#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The page of the user manual that describes each child page; the manual button searches
// for "Page " and that number.
class Routes {
public:
    Routes();

    // Child path and page number, in manual order.
    const QList<QPair<QString, int>>& routePages() const { return m_routePages; }
    // 1, the manual's first page, for a path without an entry.
    int pageOf(const QString& childPath) const;

private:
    QList<QPair<QString, int>> m_routePages;
};
