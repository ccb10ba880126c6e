/*
 * Copies the asset folder file by file into a temporary folder, keeping relative paths, so that
 * remove() and setValue() change the copy and leave the source alone.
 */
#include "asset_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

AssetCopy::AssetCopy() {
    const QString source = qEnvironmentVariable("KMV_ASSETS_DIR");
    // Hidden files are included because the configuration file that setValue() edits starts with a
    // dot.
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = m_dir.filePath(QDir(source).relativeFilePath(file));
        // QFile::copy does not create missing folders.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

bool AssetCopy::remove(const QString& asset) {
    return QFile::remove(m_dir.filePath(asset));
}

bool AssetCopy::setValue(const QString& key, const QString& value) {
    QFile file(m_dir.filePath(QStringLiteral("env/.env.production")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArrayList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The '=' keeps longer keys: replacing API leaves a line with API_BASE= in place. Repeated
        // lines of the key are all dropped, and a missing key is simply added.
        if (!line.startsWith(key.toUtf8() + '='))
            lines.append(line);
    }
    file.close();
    lines.prepend(key.toUtf8() + '=' + value.toUtf8());
    // The copy may be read-only like its source.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(lines.join('\n')) >= 0;
}
