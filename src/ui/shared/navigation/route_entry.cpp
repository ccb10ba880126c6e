/*
 * Finds route entries by exact path and falls back to manual page 1 when no positive page is
 * given.
 */
#include "ui/shared/navigation/route_entry.h"

// The first match wins. The pointer refers into the caller's list and must not outlive it.
const RouteEntry* findRoute(const QList<RouteEntry>& routes, const QString& path) {
    for (const RouteEntry& entry : routes) {
        if (entry.path == path)
            return &entry;
    }
    return nullptr;
}

int manualPageOf(const QList<RouteEntry>& routes, const QString& path) {
    const RouteEntry* entry = findRoute(routes, path);
    return entry && entry->manualPage > 0 ? entry->manualPage : 1;
}
