#pragma once

#include <QDir>
#include <QHash>
#include <QString>

#include <functional>

// Knows how to make each generated file of the bundle, by its path relative to the bundle.
class AssetCatalog {
public:
    AssetCatalog();

    // Writes one asset below root, creating its folder. Returns an error text, empty on success.
    QString write(const QDir& root, const QString& relativePath) const;

private:
    using Writer = std::function<bool(const QString& path)>;

    void addManuals();
    void addSplash();
    void addPictures();
    void addIcons();

    QHash<QString, Writer> m_writers;
};
