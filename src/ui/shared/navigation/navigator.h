#pragma once

#include "ui/shared/navigation/route_entry.h"

#include <QList>
#include <QString>

class QWidget;

// How pages move between routes without knowing the router. Paths are those of the route
// table: "/login", "/oven/home".
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void push(const QString& path) = 0;
    // In place of the page on top.
    virtual void replace(const QString& path) = 0;
    // Drops every page, then shows this one alone.
    virtual void replaceAll(const QString& path) = 0;
    // For the navigation frame: its child routes in the navigation's order, and a new page of
    // one of them ("home"), or nullptr for a path that is no child route.
    virtual const QList<RouteEntry>& childRoutes() const = 0;
    virtual QWidget* createChild(const QString& childPath) = 0;

protected:
    Navigator() = default;
    Navigator(const Navigator&) = default;
    Navigator& operator=(const Navigator&) = default;
};
