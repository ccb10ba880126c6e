/*
 * Turns KEY=VALUE text into a lookup table, or into one error text that ends the load. The two
 * loaders only find and read the bytes; parse() fills the table, then normalises the API base and
 * checks the export key lengths, so a configuration it returns has passed both. After that the
 * table is only read: value() tells a missing key from an empty one, while require() and
 * registeredValue() fail on both.
 */
#include "core/configs/environment_config.h"

#include "core/foundation/crypto/aes_cbc_cipher.h"
#include "core/foundation/service_registry.h"
#include "core/foundation/utils/address_policy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {
QString unquoted(const QString& value) {
    // The size test comes first because front() and back() need a non-empty text; it also keeps a
    // lone quote from counting as a pair.
    const bool quoted = value.size() >= 2 &&
                        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
                        value.back() == value.front();
    return quoted ? value.mid(1, value.size() - 2) : value;
}

bool isSkipped(const QString& line) {
    return line.isEmpty() || line.startsWith(QLatin1Char('#'));
}

// Every address is the base followed by a path that begins with "/".
QString withoutTrailingSlashes(QString base) {
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// Why the base cannot begin the back-end's addresses; none when it can.
std::optional<QString> apiBaseRefusal(const QString& base) {
    // StrictMode makes a malformed text an invalid URL, where Qt's default mode would try to mend
    // it.
    const QUrl url(base, QUrl::StrictMode);
    if (std::optional<QString> refusal = addressRefusal(url))
        return refusal;
    // A path appended after "?" or "#" would join the query or fragment: "/api?x=1" plus "/list"
    // gives x the value "1/list".
    if (url.hasQuery() || url.hasFragment())
        return QStringLiteral("a base address holds no query and no fragment");
    if (!url.userInfo().isEmpty())
        return QStringLiteral("a base address holds no user name or password");
    return std::nullopt;
}

// The value as the error text may show it: never with a password.
QString shownAddress(const QString& value) {
    const QUrl url(value);
    return url.password().isEmpty() ? value : url.toString(QUrl::RemovePassword);
}
} // namespace

Outcome<EnvironmentConfig> EnvironmentConfig::loadFromFolder(const QString& assetsFolder) {
    return loadFile(QDir(assetsFolder).filePath(QLatin1String(assetPath)));
}

Outcome<EnvironmentConfig> EnvironmentConfig::loadFile(const QString& filePath) {
    // Tested apart from open() so that an absent file gets its own message; a folder of that name
    // passes here and fails at open().
    if (!QFileInfo::exists(filePath)) {
        return Outcome<EnvironmentConfig>::failure(
            QStringLiteral("The configuration file %1 is missing").arg(filePath));
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return Outcome<EnvironmentConfig>::failure(
            QStringLiteral("The configuration file %1 cannot be read: %2")
                .arg(filePath, file.errorString()));
    }
    return parse(file.readAll(), filePath);
}

Outcome<EnvironmentConfig> EnvironmentConfig::parse(const QByteArray& text,
                                                    const QString& sourceName) {
    EnvironmentConfig config;
    config.m_sourceName = sourceName;
    QString content = QString::fromUtf8(text);
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Trimming also drops the "\r" that Windows line ends leave after the split at "\n".
        const QString line = lines.at(index).trimmed();
        if (isSkipped(line))
            continue;
        // Only the first "=" separates, so "A=b=c" gives "b=c". Without one the index is -1 and
        // left() returns the whole line, hence the test of the separator below.
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        const QString key = line.left(separator).trimmed();
        if (separator < 0 || key.isEmpty()) {
            return Outcome<EnvironmentConfig>::failure(
                QStringLiteral("%1 line %2: expected KEY=VALUE").arg(sourceName).arg(index + 1));
        }
        // A key given twice keeps its last value. Spaces outside the quotes go before the quotes
        // do, so those inside them stay.
        config.m_values.insert(key, unquoted(line.mid(separator + 1).trimmed()));
    }
    if (std::optional<QString> error = config.normaliseApiBase())
        return Outcome<EnvironmentConfig>::failure(*error);
    if (std::optional<QString> error = config.exportKeyRefusal())
        return Outcome<EnvironmentConfig>::failure(*error);
    return Outcome<EnvironmentConfig>::success(std::move(config));
}

std::optional<QString> EnvironmentConfig::normaliseApiBase() {
    const auto it = m_values.find(QLatin1String(apiBaseName));
    // An absent or empty base passes here; require() is what reports it.
    if (it == m_values.end() || it->isEmpty())
        return std::nullopt;
    const QString base = withoutTrailingSlashes(*it);
    if (std::optional<QString> refusal = apiBaseRefusal(base)) {
        // The table still holds the text as written, so the error quotes that. One arg() call
        // fills all four markers, so a "%20" in the address is not taken for a marker.
        return QStringLiteral("The configuration file %1 holds a malformed %2 \"%3\": %4")
            .arg(m_sourceName, QLatin1String(apiBaseName), shownAddress(*it), *refusal);
    }
    *it = base;
    return std::nullopt;
}

// Checked here, so that a wrong key stops the start rather than the first export. An empty
// value counts as missing, which only the export and the import report.
std::optional<QString> EnvironmentConfig::exportKeyRefusal() const {
    // Counts UTF-8 bytes, not characters: fifteen ASCII letters and one "é" make 17 and are
    // refused as a key. A missing key counts 0.
    const auto byteLength = [this](const char* key) {
        return value(QLatin1String(key)).value_or(QString()).toUtf8().size();
    };
    const qsizetype keyLength = byteLength(encryptionKeyName);
    if (keyLength > 0 && !AesCbcCipher::isKeyLength(keyLength)) {
        return QStringLiteral("The configuration file %1 holds an %2 of %3 bytes: it needs 16, "
                              "24 or 32")
            .arg(m_sourceName, QLatin1String(encryptionKeyName))
            .arg(keyLength);
    }
    const qsizetype ivLength = byteLength(encryptionIvName);
    if (ivLength > 0 && ivLength != AesCbcCipher::ivLength) {
        return QStringLiteral("The configuration file %1 holds an %2 of %3 bytes: it needs %4")
            .arg(m_sourceName, QLatin1String(encryptionIvName))
            .arg(ivLength)
            .arg(AesCbcCipher::ivLength);
    }
    return std::nullopt;
}

std::optional<QString> EnvironmentConfig::value(const QString& key) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

Outcome<QString> EnvironmentConfig::require(const QString& key) const {
    const std::optional<QString> found = value(key);
    // Tests for presence first, since an empty optional must not be dereferenced.
    if (!found || found->isEmpty()) {
        return Outcome<QString>::failure(
            QStringLiteral("The configuration key %1 is missing in %2").arg(key, m_sourceName));
    }
    return Outcome<QString>::success(*found);
}

Outcome<QString> EnvironmentConfig::registeredValue(const QString& key) {
    const auto config = ServiceRegistry::instance().get<EnvironmentConfig>();
    if (!config) {
        return Outcome<QString>::failure(
            QStringLiteral("The configuration %1 is not loaded").arg(QLatin1String(assetPath)));
    }
    return config->require(key);
}
