#pragma once

#include "ui/shared/navigation/route_entry.h"
#include "ui/shared/widgets/molecules/tile_page_content.h"

// Where the home page leads: the picture tiles of the routes on the wide layout, the
// application's navigation menu (the work areas, System Settings and Support at the bottom)
// on the narrow one. Each choice emits childRequested() with its child route.
class HomeContent : public TilePageContent {
    Q_OBJECT
public:
    HomeContent(bool isMobile, const QList<RouteEntry>& routes, QWidget* parent = nullptr);

signals:
    void childRequested(const QString& childRoute);

private:
    // The routes of the tiles or of the menu entries, in their order.
    QList<RouteEntry> m_shown;
};
