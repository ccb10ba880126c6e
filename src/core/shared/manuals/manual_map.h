#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The PDF manuals by language code, in the order they were loaded.
class ManualMap {
public:
    static const QStringList& languageCodes();
    static QString assetPath(const QString& languageCode);

    // Reads every manual of the bundle; the error names the first file that is missing.
    static std::optional<QString> load(ManualMap& into);

    void insert(const QString& languageCode, const QByteArray& pdf);
    QByteArray manual(const QString& languageCode) const;
    QStringList keys() const;
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    QList<QPair<QString, QByteArray>> m_entries;
};
