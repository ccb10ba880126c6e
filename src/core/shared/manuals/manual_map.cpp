/*
 * Keeps PDF contents by language code as a list of pairs and fills it from the asset files.
 * Lookups scan the list from the front.
 */
#include "core/shared/manuals/manual_map.h"

#include "core/shared/assets/asset_bundle.h"

#include <QFile>

const QStringList& ManualMap::languageCodes() {
    static const QStringList codes{"en", "fr", "de", "es", "it", "nl", "sv", "ja", "pt"};
    return codes;
}

QString ManualMap::assetPath(const QString& languageCode) {
    return QStringLiteral("assets/pdf/instructions_") + languageCode + QStringLiteral(".pdf");
}

std::optional<QString> ManualMap::load(ManualMap& into) {
    for (const QString& code : languageCodes()) {
        QFile file(AssetBundle::path(assetPath(code)));
        // The first file that cannot be opened ends the loading; manuals inserted before it stay
        // in the map.
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("Unable to load asset: %1 (%2)")
                .arg(assetPath(code), file.errorString());
        into.insert(code, file.readAll());
    }
    return std::nullopt;
}

void ManualMap::insert(const QString& languageCode, const QByteArray& pdf) {
    for (auto& entry : m_entries) {
        if (entry.first == languageCode) {
            // Replacing in place keeps the code's position in keys() and avoids a second entry for
            // it.
            entry.second = pdf;
            return;
        }
    }
    m_entries.append({languageCode, pdf});
}

QByteArray ManualMap::manual(const QString& languageCode) const {
    for (const auto& entry : m_entries) {
        if (entry.first == languageCode)
            return entry.second;
    }
    // An unknown code gives an empty array, the same as a manual stored empty.
    return {};
}

QStringList ManualMap::keys() const {
    QStringList result;
    for (const auto& entry : m_entries)
        result.append(entry.first);
    return result;
}
