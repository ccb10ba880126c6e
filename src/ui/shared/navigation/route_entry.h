#pragma once

#include <QList>
#include <QString>

// What the navigation shows of one page of the route table. The route table holds one entry
// per page; the drawer, the bars, the home page and the manual button read it, so a page's
// path, title, picture, manual page and view right are written once.
struct RouteEntry {
    // Where the drawer lists the page; the mobile menu of the home page lists the same pages
    // except those behind a view right.
    enum class Place { None, Top, Bottom };
    // A picture tile of the wide home page, in the order of the entries.
    struct HomeTile {
        QString picture;
        QString subtitleKey;
    };

    QString path;
    QString name;
    // Catalogue key of the page's title (AppLocalizations::text); empty for none.
    QString labelKey;
    // The drawer's picture: assets/icons/navigation/icon_<icon>.png.
    QString icon;
    // The page of the user manual that describes the page; 0 for none.
    int manualPage = 0;
    // The right the user needs to see the page in the navigation; empty for everyone.
    QString permission;
    Place place = Place::None;
    // No tile while the picture is empty.
    HomeTile tile;

    // Shown to everyone on both layouts: the mobile menu lists it and the mobile bar titles it.
    bool isWorkArea() const { return place != Place::None && permission.isEmpty(); }
};

// The entry of that path, or nullptr.
const RouteEntry* findRoute(const QList<RouteEntry>& routes, const QString& path);
// The manual page of that path; the manual's first page for a path without one.
int manualPageOf(const QList<RouteEntry>& routes, const QString& path);
