#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppRouter;
class AppScope;
class QWidget;

// One row of the route table: the path, the route's name, how its page is built and, for a
// page with a router of its own, the child routes that page shows.
struct AppRoute {
    using PageFactory = std::function<QWidget*(AppScope& scope, AppRouter& router)>;

    QString path;
    QString name;
    PageFactory factory;
    QList<AppRoute> children;
    // At the top: the first page after start-up. Among children: the one shown when the
    // path names none.
    bool isInitial = false;
};
