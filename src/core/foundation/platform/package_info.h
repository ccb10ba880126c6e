#pragma once

#include <QString>

// The application's package information as the platform reports it; nothing reads it.
struct PackageInfo {
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;

    static PackageInfo fromApplication();
};
