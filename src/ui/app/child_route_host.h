#pragma once

#include <QString>

// A page that shows child routes in a router of its own. The top-level router opens it at a
// child path and reads back which child it shows, without knowing the page itself.
class ChildRouteHost {
public:
    virtual ~ChildRouteHost() = default;

    virtual void pushChild(const QString& childPath) = 0;
    virtual QString currentChild() const = 0;
};
