#include "core/foundation/platform/package_info.h"

#include <QCoreApplication>

// The organization domain serves as packageName, and buildNumber is left without a value.
PackageInfo PackageInfo::fromApplication() {
    return PackageInfo{QCoreApplication::applicationName(), QCoreApplication::organizationDomain(),
                       QCoreApplication::applicationVersion(), QString()};
}
