#pragma once

#include <QHash>
#include <QString>

class QWidget;

// The page titles of the mobile bar by child path, in the context's language. The
// administration pages have no entry; "user_options" has the empty title.
QHash<QString, QString> buildAppBarLabels(const QWidget* context);
