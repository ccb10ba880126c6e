#pragma once

#include "ui/shared/navigation/route_entry.h"

#include <QList>
#include <QWidget>

class ImageButton;
class NavigationButton;

// Where the home page leads: the picture tiles of the routes on the wide layout, the
// application's navigation menu (the work areas, System Settings and Support at the bottom)
// on the narrow one. Each choice emits childRequested() with its child route.
class HomeContent : public QWidget {
    Q_OBJECT
public:
    HomeContent(bool isMobile, const QList<RouteEntry>& routes, QWidget* parent = nullptr);

    QList<ImageButton*> tiles() const { return m_tiles; }
    QList<NavigationButton*> menuEntries() const { return m_entries; }

signals:
    void childRequested(const QString& childRoute);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildTiles(const QList<RouteEntry>& routes);
    void buildMenu(const QList<RouteEntry>& routes);
    void retranslate();

    // The routes of the tiles or of the menu entries, in their order.
    QList<RouteEntry> m_shown;
    QList<ImageButton*> m_tiles;
    QList<NavigationButton*> m_entries;
};
