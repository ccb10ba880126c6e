#pragma once

#include "ui/shared/navigation/route_entry.h"

#include <QList>

#include <functional>

class AppScope;
class Navigator;
class QWidget;

// One row of the route table: what the navigation shows of the page (path, name, title,
// picture, manual page, view right), how its page is built and, for a page with a router of
// its own, the child routes that page shows.
struct AppRoute : RouteEntry {
    using PageFactory = std::function<QWidget*(AppScope& scope, Navigator& navigator)>;

    PageFactory factory;
    QList<AppRoute> children;
    // At the top: the first page after start-up. Among children: the one shown when the
    // path names none.
    bool isInitial = false;
};
