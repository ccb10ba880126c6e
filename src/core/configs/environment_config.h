#pragma once

#include "core/foundation/outcome.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The KEY=VALUE configuration asset "env/.env.production", loaded at start-up and registered
// in the ServiceRegistry. Blank lines and lines starting with "#" are skipped; a value runs
// from the first "=" to the end of the line, trimmed, one pair of enclosing quotes removed.
// A non-empty API_BASE must be a usable base address (the client's address rule, no query,
// no fragment, no user name); it is kept without trailing "/", so that every address made
// from it has exactly one "/" before its path. ENCRYPTION_KEY, when set, must have 16, 24 or 32
// bytes and ENCRYPTION_IV 16 (the export files' AES key). Values may be secrets: apart from
// API_BASE, which an error names, they never reach a log line or an error text.
class EnvironmentConfig {
public:
    static constexpr auto assetPath = "env/.env.production";
    static constexpr auto apiBaseName = "API_BASE";
    static constexpr auto encryptionKeyName = "ENCRYPTION_KEY";
    static constexpr auto encryptionIvName = "ENCRYPTION_IV";

    // Reads assetPath inside the assets folder.
    static Outcome<EnvironmentConfig> loadFromFolder(const QString& assetsFolder);
    static Outcome<EnvironmentConfig> loadFile(const QString& filePath);
    // Fails on a line that is not KEY=VALUE, on a malformed API_BASE and on an export key or
    // initialisation vector of the wrong length.
    static Outcome<EnvironmentConfig> parse(const QByteArray& text, const QString& sourceName);

    // None when the key is not in the file; a key with nothing after "=" gives "".
    std::optional<QString> value(const QString& key) const;
    // Fails when the key is missing or its value is empty.
    Outcome<QString> require(const QString& key) const;
    // require() on the registered configuration; fails when none is registered yet.
    static Outcome<QString> registeredValue(const QString& key);

private:
    std::optional<QString> normaliseApiBase();
    std::optional<QString> exportKeyRefusal() const;

    QHash<QString, QString> m_values;
    QString m_sourceName;
};
