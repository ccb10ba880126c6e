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
    // Replaces the back-end address of the copy's configuration file.
    bool setApiBase(const QString& base);

private:
    QTemporaryDir m_dir;
};
