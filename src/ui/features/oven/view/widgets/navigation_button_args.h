#pragma once

#include <QString>

// One drawer entry: the picture in the asset bundle, the label and the child path it opens.
struct NavigationButtonArgs {
    QString image;
    QString label;
    QString route;

    bool operator==(const NavigationButtonArgs&) const = default;
};
