/*
 * Turns the frame's routes into the items of the home page. shownRoutes() picks and orders the
 * routes, itemsOf() makes one item for each in the same order, and the index of a chosen item is
 * turned back into a path through m_shown. The items and m_shown must therefore keep the same
 * order.
 */
#include "ui/features/home/view/widgets/home_content.h"

namespace {

// The routes with a tile, or the work areas from the top and then those at the bottom.
QList<RouteEntry> shownRoutes(bool isMobile, const QList<RouteEntry>& routes) {
    QList<RouteEntry> shown;
    if (!isMobile) {
        for (const RouteEntry& route : routes) {
            if (!route.tile.picture.isEmpty())
                shown.append(route);
        }
        return shown;
    }
    // Two passes put the top work areas before the bottom ones, while each group keeps its given
    // order: bottom A, top B, top C become B, C, A.
    for (const RouteEntry::Place place : {RouteEntry::Place::Top, RouteEntry::Place::Bottom}) {
        for (const RouteEntry& route : routes) {
            if (route.isWorkArea() && route.place == place)
                shown.append(route);
        }
    }
    return shown;
}

QList<TilePageContent::Item> itemsOf(bool isMobile, const QList<RouteEntry>& shown) {
    QList<TilePageContent::Item> items;
    for (const RouteEntry& route : shown) {
        if (isMobile) {
            items.append({.objectName = QStringLiteral("homeEntry_") + route.path,
                          .titleKey = route.labelKey,
                          .atBottom = route.place == RouteEntry::Place::Bottom});
        } else {
            items.append({.objectName = QStringLiteral("homeTile_") + route.path,
                          .picture = route.tile.picture,
                          .titleKey = route.labelKey,
                          .subtitleKey = route.tile.subtitleKey});
        }
    }
    return items;
}

} // namespace

// The routes are filtered twice because the base class needs its items before m_shown exists; both
// runs get the same input and so give the same order.
HomeContent::HomeContent(bool isMobile, const QList<RouteEntry>& routes, QWidget* parent)
    : TilePageContent(isMobile, itemsOf(isMobile, shownRoutes(isMobile, routes)),
                      Lettering::AsWritten, parent)
    , m_shown(shownRoutes(isMobile, routes)) {
    setObjectName(QStringLiteral("HomeContent"));
    connect(this, &TilePageContent::chosen, this,
            [this](int index) { emit childRequested(m_shown[index].path); });
}
