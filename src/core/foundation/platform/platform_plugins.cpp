/*
 * Runs four start-up checks in a fixed order and warns on stderr about those that fail. A check
 * answers with no value for success or with the reason for its failure; registerAll() ignores the
 * outcome, so a reported failure does not stop the checks after it.
 */
#include "core/foundation/platform/platform_plugins.h"

#include <QStandardPaths>
#include <QSysInfo>

#include <cstdio>

namespace {
std::optional<QString> registerDeviceInfo() {
    if (QSysInfo::productType().isEmpty())
        return QStringLiteral("the operating system is not known");
    return std::nullopt;
}

// Has nothing to check, so it reports success.
std::optional<QString> registerPackageInfo() {
    return std::nullopt;
}

std::optional<QString> registerDocumentsFolder() {
    if (QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).isEmpty())
        return QStringLiteral("no documents folder is known for this user");
    return std::nullopt;
}

std::optional<QString> registerUrlLauncher() {
    return std::nullopt;
}
} // namespace

void PlatformPlugins::registerAll() {
    registerPlugin(QStringLiteral("device_info"), registerDeviceInfo);
    registerPlugin(QStringLiteral("package_info"), registerPackageInfo);
    registerPlugin(QStringLiteral("path_provider"), registerDocumentsFolder);
    registerPlugin(QStringLiteral("url_launcher"), registerUrlLauncher);
}

bool PlatformPlugins::registerPlugin(const QString& name, const Registration& registration) {
    std::optional<QString> error;
    try {
        error = registration();
    } catch (const std::exception& exception) {
        error = QString::fromUtf8(exception.what());
    }
    // A returned reason and a caught exception's text both arrive here in error, so the warning
    // says "threw" for either.
    if (!error)
        return true;
    std::fprintf(stderr,
                 "Plugin '%s' threw while registering: %s. The app may not work as expected.\n",
                 qPrintable(name), qPrintable(*error));
    return false;
}
