#pragma once

#include "ui/shared/navigation/route_entry.h"

#include <QWidget>

class HomeView;

// The child page "home" of the navigation frame, the first one after login: it leads to
// the main work areas among routes, the frame's child routes. A choice emits
// childRequested() with the child route to open.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(const QList<RouteEntry>& routes, QWidget* parent = nullptr);

    HomeView* view() const { return m_view; }

signals:
    void childRequested(const QString& childRoute);

private:
    HomeView* m_view;
};
