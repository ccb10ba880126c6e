#pragma once

#include "ui/shared/navigation/route_entry.h"

#include <QHash>
#include <QString>

class QWidget;

// The page titles of the mobile bar by child path, in the context's language: the titles of
// the work areas. The other pages (the administration pages, "user_options") have none.
QHash<QString, QString> buildAppBarLabels(const QWidget* context, const QList<RouteEntry>& routes);
