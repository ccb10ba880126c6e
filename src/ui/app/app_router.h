#pragma once

#include "ui/app/app_route.h"
#include "ui/shared/navigation/navigator.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AppScope;
class QWidget;
class RouteStack;

// The top-level navigation over the route table: "/splash", "/login" and the "/oven"
// navigation frame, whose children the frame shows in a router of its own. Pages come from
// the factories of the table's rows; the router knows none of them.
class AppRouter : public QObject, public Navigator {
    Q_OBJECT
public:
    static const QList<AppRoute>& routes();
    static QString initialPath();
    // The route name of a top-level path or of a child path of the frame; empty when unknown.
    static QString routeName(const QString& path);
    // What the navigation shows of the frame's child routes, in the table's order.
    static const QList<RouteEntry>& childRouteEntries();

    explicit AppRouter(AppScope& scope, QObject* parent = nullptr);
    ~AppRouter() override;

    QWidget* view() const;
    void start();

    void push(const QString& path) override;
    void replace(const QString& path) override;
    void replaceAll(const QString& path) override;
    const QList<RouteEntry>& childRoutes() const override;
    QWidget* createChild(const QString& childPath) override;
    bool pop();

    // Full path of the page on top, "/oven/<child>" inside the frame.
    QString currentPath() const;

    // The page of that route, top-level or child; nullptr for an unknown name.
    QWidget* createPage(const QString& routeName);

signals:
    void pageBecameCurrent(const QString& path);

private:
    QWidget* createTopLevelPage(const QString& path, QString* stackPath);

    AppScope& m_scope;
    QPointer<RouteStack> m_stack;
};
