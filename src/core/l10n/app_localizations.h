#pragma once

#include "core/l10n/app_localizations_keys.h"

#include <QAnyStringView>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

// The user-interface texts of one language: one accessor per key (generated from
// translations/app_en.json), the same text on every call. Each language is read from its
// resource file once, on first look-up, and lives for the whole run; callers keep the pointer.
class AppLocalizations final : public AppLocalizationsKeys {
public:
    QString languageCode() const { return m_languageCode; }
    // The language's own name, as the language pickers show it.
    QString languageName() const { return m_languageName; }
    // The text of a plain key by name, for callers that get key names as data (error codes);
    // a null QString for a name that is no plain key.
    QString text(QAnyStringView key) const;

    // "de", "en", "es", "fr", "it", "ja", "nl", "pt", "sv": the order of the look-up.
    static const QStringList& supportedLanguageCodes();
    // The order in which the language pickers list the languages.
    static const QStringList& pickerLanguageCodes();
    // Only the language part counts: "pt-BR", "pt_BR" and "pt" are all Portuguese.
    static bool isSupported(QAnyStringView localeName);
    static bool isSupported(const QLocale& locale);

private:
    AppLocalizations(QString languageCode, QString languageName, PlainTexts plainTexts,
                     ValueTexts valueTexts);
    static std::unique_ptr<const AppLocalizations> load(const QString& languageCode);
    static const AppLocalizations* cached(qsizetype index);

    friend const AppLocalizations* lookupAppLocalizations(QAnyStringView localeName);

    QString m_languageCode;
    QString m_languageName;
};

// The catalogue of the locale's language, or nullptr (with a warning) for an unsupported
// language; callers check isSupported first or fall back themselves.
const AppLocalizations* lookupAppLocalizations(QAnyStringView localeName);
const AppLocalizations* lookupAppLocalizations(const QLocale& locale);
