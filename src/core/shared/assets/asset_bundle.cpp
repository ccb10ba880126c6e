/*
 * Locates the asset folder and builds paths inside it; the environment variable is read on each
 * call and, unless empty, replaces the default.
 */
#include "core/shared/assets/asset_bundle.h"

#include <QCoreApplication>
#include <QDir>

QString AssetBundle::root() {
    const QString configured = qEnvironmentVariable("KMV_ASSETS_DIR");
    if (!configured.isEmpty())
        return QDir(configured).absolutePath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

QString AssetBundle::path(const QString& assetPath) {
    return QDir(root()).filePath(assetPath);
}
