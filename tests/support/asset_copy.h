#pragma once

#include <QString>
#include <QTemporaryDir>

// A private copy of the built asset bundle (KMV_ASSETS_DIR) that a test may change.
class AssetCopy {
public:
    AssetCopy();

    QString path() const { return m_dir.path(); }
    // False when the asset was not there.
    bool remove(const QString& asset);
    // Puts KEY=value in place of the key's line in the copy's configuration file.
    bool setValue(const QString& key, const QString& value);

private:
    QTemporaryDir m_dir;
};
