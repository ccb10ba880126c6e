#include "asset_catalog.h"

#include <QGuiApplication>
#include <QTextStream>

// kmv-asset-maker <bundle folder> <relative path>...
// Draws each named asset into the bundle folder; the build lists the paths it expects.
int main(int argc, char* argv[]) {
    // Fonts and painting need a platform, but the build machine may have no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        err << "usage: kmv-asset-maker <bundle folder> <relative path>...\n";
        return 2;
    }

    const QDir root(arguments.first());
    const AssetCatalog catalog;
    int failures = 0;
    for (const QString& relativePath : arguments.mid(1)) {
        const QString error = catalog.write(root, relativePath);
        if (!error.isEmpty()) {
            err << "kmv-asset-maker: " << error << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
