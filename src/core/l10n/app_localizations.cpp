/*
 * Loads the texts of a language from its JSON resource and hands out one shared catalogue per
 * language. A look-up reduces the locale name to its language code, turns that into a position in
 * the list of supported codes, and uses the position as the slot of a static cache. The first
 * request for a slot reads and parses the file; later ones get the same pointer. Texts are stored
 * in arrays that run parallel to the key name arrays, so the order of the keys ties the two
 * together.
 */
#include "core/l10n/app_localizations.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace {

// "pt-BR", "pt_BR" and "PT" all give "pt".
QString languageCodeOf(QAnyStringView localeName) {
    const QString name = localeName.toString();
    qsizetype end = 0;
    // Stops at the first separator or at the end, so a name without a separator is taken whole and
    // an empty one gives an empty code.
    while (end < name.size() && name[end] != u'-' && name[end] != u'_')
        ++end;
    return name.left(end).toLower();
}

std::optional<QJsonObject> readResource(const QString& languageCode) {
    QFile file(QStringLiteral(":/l10n/app_%1.json").arg(languageCode));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "AppLocalizations: cannot open" << file.fileName();
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Malformed JSON yields a null document, which is no object either, so this one test covers
    // both a parse error and a file whose top level is an array.
    if (!document.isObject()) {
        qWarning().noquote() << "AppLocalizations:" << file.fileName()
                             << "is not a JSON object:" << error.errorString();
        return std::nullopt;
    }
    return document.object();
}

} // namespace

AppLocalizations::AppLocalizations(QString languageCode, QString languageName,
                                   PlainTexts plainTexts, ValueTexts valueTexts)
    : AppLocalizationsKeys(std::move(plainTexts), std::move(valueTexts))
    , m_languageCode(std::move(languageCode))
    , m_languageName(std::move(languageName)) {}

QString AppLocalizations::text(QAnyStringView key) const {
    // A linear search by name. The position found is also the position of the text, because load
    // fills the texts in the order of plainKeyNames.
    const auto found =
        std::find_if(plainKeyNames.begin(), plainKeyNames.end(),
                     [key](QLatin1StringView name) { return QAnyStringView::equal(name, key); });
    if (found == plainKeyNames.end())
        return {};
    return plainTexts()[std::size_t(found - plainKeyNames.begin())];
}

// The order matters: a position in this list is the index that cached takes.
const QStringList& AppLocalizations::supportedLanguageCodes() {
    static const QStringList codes(languageCodes.begin(), languageCodes.end());
    return codes;
}

const QStringList& AppLocalizations::pickerLanguageCodes() {
    static const QStringList codes{
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("nl"),
        QStringLiteral("sv"), QStringLiteral("ja"), QStringLiteral("pt"),
    };
    return codes;
}

// Tells only that the language is listed; it doesn't read the resource, so a look-up can still
// return null.
bool AppLocalizations::isSupported(QAnyStringView localeName) {
    return supportedLanguageCodes().contains(languageCodeOf(localeName));
}

bool AppLocalizations::isSupported(const QLocale& locale) {
    return isSupported(locale.name());
}

std::unique_ptr<const AppLocalizations> AppLocalizations::load(const QString& languageCode) {
    const std::optional<QJsonObject> texts = readResource(languageCode);
    if (!texts)
        return nullptr;

    PlainTexts plain;
    // A key that the file lacks, or whose value is no string, becomes an empty text without a
    // warning.
    std::transform(plainKeyNames.begin(), plainKeyNames.end(), plain.begin(),
                   [&texts](QLatin1StringView key) { return texts->value(key).toString(); });

    // Split once here so that each call does a single concatenation.
    ValueTexts values;
    for (std::size_t i = 0; i < valueKeyCount; ++i) {
        const QString text = texts->value(valueKeyNames[i]).toString();
        const QString marker = u'{' + QString(valueKeyPlaceholders[i]) + u'}';
        const qsizetype at = text.indexOf(marker);
        // With the placeholder n, "Add {n} items" is split into "Add " and " items". A text
        // without the marker is kept whole as the first part. Only the first marker is cut out.
        values[i] = at < 0 ? TextWithValue{text, {}}
                           : TextWithValue{text.left(at), text.mid(at + marker.size())};
    }

    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<const AppLocalizations>(
        new AppLocalizations(languageCode, texts->value(u"@@languageName").toString(),
                             std::move(plain), std::move(values)));
}

// The index must be a valid position in supportedLanguageCodes; it is not checked here.
const AppLocalizations* AppLocalizations::cached(qsizetype index) {
    static std::array<std::once_flag, languageCount> loaded;
    static std::array<std::unique_ptr<const AppLocalizations>, languageCount> catalogues;
    const auto slot = std::size_t(index);
    // Threads that ask for the same language at once wait for a single load, while other languages
    // have their own flag. A load that returns null counts as done, so it is not tried again
    // during the run.
    std::call_once(loaded[slot],
                   [index, slot] { catalogues[slot] = load(supportedLanguageCodes()[index]); });
    return catalogues[slot].get();
}

const AppLocalizations* lookupAppLocalizations(QAnyStringView localeName) {
    const qsizetype index =
        AppLocalizations::supportedLanguageCodes().indexOf(languageCodeOf(localeName));
    if (index < 0) {
        const QString message =
            QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                           "This is likely a fault in how the catalogue was produced.");
        qWarning().noquote() << message.arg(localeName.toString());
        return nullptr;
    }
    // Null here too when the resource of a supported language could not be read.
    return AppLocalizations::cached(index);
}

const AppLocalizations* lookupAppLocalizations(const QLocale& locale) {
    return lookupAppLocalizations(locale.name());
}
