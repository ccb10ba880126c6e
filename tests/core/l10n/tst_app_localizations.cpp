/*
 * Checks the text catalogues of the nine supported languages: that they are complete, that they
 * are translated, that chosen texts read exactly as expected, and that a locale name leads to the
 * right catalogue. Most tests run once per language, with the rows made from the supported codes,
 * and reach their texts through catalogue(). Plain texts are read by key name; texts that take a
 * value go through valueText(), which maps the key name to its accessor. The list in
 * sameAsEnglish() holds the exceptions to the translation check.
 */
#include "core/l10n/app_localizations.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ends the whole test program when the language has no catalogue, so callers can use the reference
// without a null check. Tests that expect a failed look-up call lookupAppLocalizations()
// themselves.
const AppLocalizations& catalogue(const QString& code) {
    const AppLocalizations* found = lookupAppLocalizations(code);
    if (!found)
        qFatal("no catalogue for %s", qPrintable(code));
    return *found;
}

// Calls the accessor that belongs to the key, with the value filled in. A key missing from the
// table ends the program, so a key added to valueKeyNames needs an entry here too.
QString valueText(const AppLocalizations& texts, const QString& key, const QString& value) {
    using Accessor = QString (AppLocalizations::*)(const QString&) const;
    // Static, so the table is built on the first call only; the tests come through here for each
    // key in each language.
    static const QHash<QString, Accessor> accessors{
        {u"depthOutOfRangeError"_s, &AppLocalizations::depthOutOfRangeError},
        {u"maximumHierarchyDepthError"_s, &AppLocalizations::maximumHierarchyDepthError},
        {u"discardRecipeChangesMessage"_s, &AppLocalizations::discardRecipeChangesMessage},
        {u"ovenLanguageNumber"_s, &AppLocalizations::ovenLanguageNumber},
        {u"fileTooLarge"_s, &AppLocalizations::fileTooLarge},
        {u"usbImportFailed"_s, &AppLocalizations::usbImportFailed},
        {u"exportTooLarge"_s, &AppLocalizations::exportTooLarge},
        {u"importTooManyRecipes"_s, &AppLocalizations::importTooManyRecipes},
        {u"importTooManyMenuRows"_s, &AppLocalizations::importTooManyMenuRows},
        {u"importRecipeRefused"_s, &AppLocalizations::importRecipeRefused},
        {u"importNamedRecipeRefused"_s, &AppLocalizations::importNamedRecipeRefused},
        {u"importMenuRowRefused"_s, &AppLocalizations::importMenuRowRefused},
        {u"importRecipeSteps"_s, &AppLocalizations::importRecipeSteps},
        {u"importRecipeNumber"_s, &AppLocalizations::importRecipeNumber},
        {u"importKeyWithoutValue"_s, &AppLocalizations::importKeyWithoutValue},
        {u"importKeyNotNumber"_s, &AppLocalizations::importKeyNotNumber},
        {u"importKeyNotText"_s, &AppLocalizations::importKeyNotText},
        {u"importKeyNotList"_s, &AppLocalizations::importKeyNotList},
        {u"importKeyNotRecord"_s, &AppLocalizations::importKeyNotRecord},
        {u"importKeyBeyondRange"_s, &AppLocalizations::importKeyBeyondRange},
        {u"importKeyTooLong"_s, &AppLocalizations::importKeyTooLong},
        {u"importAtMostCharacters"_s, &AppLocalizations::importAtMostCharacters},
        {u"importKeyTooMany"_s, &AppLocalizations::importKeyTooMany},
        {u"importAtMostEntries"_s, &AppLocalizations::importAtMostEntries},
        {u"tooManyTextsToSend"_s, &AppLocalizations::tooManyTextsToSend},
        {u"textTooLongToSend"_s, &AppLocalizations::textTooLongToSend},
        {u"menuHasTooManyRows"_s, &AppLocalizations::menuHasTooManyRows},
    };
    const auto found = accessors.constFind(key);
    if (found == accessors.constEnd())
        qFatal("not a key with a value: %s", qPrintable(key));
    // The parentheses are needed: a call binds tighter than .*, so without them the expression
    // would not compile.
    return (texts.*found.value())(value);
}

// Keys whose text is rightly the English one in some languages. Everything else that equals
// the English text is taken for a missing translation.
const QHash<QString, QStringList>& sameAsEnglish() {
    // Every supported language but English, for keys whose text is the same everywhere. A language
    // added to the catalogue has to be added here as well, or its unit symbols are reported as
    // untranslated.
    static const QStringList allOthers{u"de"_s, u"es"_s, u"fr"_s, u"it"_s,
                                       u"ja"_s, u"nl"_s, u"pt"_s, u"sv"_s};
    static const QHash<QString, QStringList> keys{
        // Unit symbols.
        {u"celsius"_s, allOthers},
        {u"farenheit"_s, allOthers},
        // The button word is "OK" but in German ("Okay") and Spanish ("Aceptar").
        {u"ok"_s, {u"fr"_s, u"it"_s, u"ja"_s, u"nl"_s, u"pt"_s, u"sv"_s}},
        // The fixed Japanese application title is the English one.
        {u"appBarTitle"_s, {u"ja"_s}},
        // Words spelled the same in these languages.
        {u"recipeGrill"_s, {u"de"_s, u"it"_s, u"nl"_s, u"pt"_s, u"sv"_s}},
        {u"status"_s, {u"de"_s, u"nl"_s, u"sv"_s}},
        {u"region"_s, {u"de"_s, u"sv"_s}},
        {u"version"_s, {u"de"_s, u"sv"_s}},
        {u"typeOne"_s, {u"fr"_s, u"nl"_s}},
        {u"typeTwo"_s, {u"fr"_s, u"nl"_s}},
        {u"typeThree"_s, {u"fr"_s, u"nl"_s}},
        {u"name"_s, {u"de"_s}},
        {u"password"_s, {u"it"_s}},
        {u"error"_s, {u"es"_s}},
    };
    return keys;
}

// Adds the column and one row per supported language, so a failure names the language it happened
// in. Meant to be called from a _data() function, where Qt Test collects columns and rows.
void addRowPerLanguage() {
    QTest::addColumn<QString>("code");
    for (const QString& code : AppLocalizations::supportedLanguageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

// Leaves English out: compared with itself, each of its texts would count as untranslated.
void addRowPerTranslation() {
    QTest::addColumn<QString>("code");
    for (const QString& code : AppLocalizations::supportedLanguageCodes()) {
        if (code != u"en")
            QTest::newRow(qPrintable(code)) << code;
    }
}

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT
private slots:
    // Pins the size of the catalogue: 331 plain texts and 4 repeats make the 335 plain keys.
    // Adding or removing a key fails here until the number is changed with it.
    void catalogueHoldsEveryKey() {
        // 331 plain texts, 27 texts with a value and 4 keys that repeat another key's text.
        QCOMPARE(AppLocalizations::plainKeyCount, std::size_t(335));
        QCOMPARE(AppLocalizations::valueKeyCount, std::size_t(27));
    }

    void everyKeyHasATextInEveryLanguage_data() { addRowPerLanguage(); }
    void everyKeyHasATextInEveryLanguage() {
        QFETCH(QString, code);
        const AppLocalizations& texts = catalogue(code);
        // The keys are gathered before the check, so one failure lists all the gaps of a language
        // rather than the first.
        QStringList empty;
        for (const QLatin1StringView key : AppLocalizations::plainKeyNames) {
            // Trimmed, so a text of nothing but white space counts as empty too.
            if (texts.text(key).trimmed().isEmpty())
                empty << QString(key);
        }
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(u", ")));
        for (const QLatin1StringView key : AppLocalizations::valueKeyNames) {
            // The marker is three characters long and unlikely in a real text. Found exactly once,
            // it shows that the value is used and not repeated; a size above 3 shows that there is
            // wording around it.
            const QString text = valueText(texts, key, u"<7>"_s);
            QVERIFY2(text.count(u"<7>"_s) == 1 && text.size() > 3, qPrintable(text));
        }
    }

    void noTranslationFallsBackToEnglish_data() { addRowPerTranslation(); }
    // Works in both directions: a text equal to the English one must be on the list of exceptions,
    // and an exception must still be equal. The second half keeps the list from hiding a later
    // mistake.
    void noTranslationFallsBackToEnglish() {
        QFETCH(QString, code);
        const AppLocalizations& english = catalogue(u"en"_s);
        const AppLocalizations& texts = catalogue(code);
        QStringList untranslated;
        QStringList staleAllowances;
        for (const QLatin1StringView key : AppLocalizations::plainKeyNames) {
            const bool same = texts.text(key) == english.text(key);
            // A key without an entry yields an empty list, which contains no code, so by default
            // nothing is allowed.
            const bool allowed = sameAsEnglish().value(key).contains(code);
            if (same && !allowed)
                untranslated << QString(key);
            // For example, if the Dutch "status" were given another word, "nl" would have to leave
            // that entry before this passes.
            if (allowed && !same)
                staleAllowances << QString(key);
        }
        for (const QLatin1StringView key : AppLocalizations::valueKeyNames) {
            // Both languages get the same value, so a difference can only come from the wording.
            // These keys have no exceptions: an equal text is reported in any language.
            if (valueText(texts, key, u"2"_s) == valueText(english, key, u"2"_s))
                untranslated << QString(key);
        }
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(u"English texts: "_s + untranslated.join(u", ")));
        QVERIFY2(staleAllowances.isEmpty(),
                 qPrintable(u"translated, drop from the list: "_s + staleAllowances.join(u", ")));
    }

    void keysThatRepeatAnotherKey_data() { addRowPerLanguage(); }
    // The left-hand keys are the four repeats counted in catalogueHoldsEveryKey(). Each has to
    // read the same as its source in every language, so changing one text of a pair alone fails
    // here.
    void keysThatRepeatAnotherKey() {
        QFETCH(QString, code);
        const AppLocalizations& texts = catalogue(code);
        QCOMPARE(texts.nameErrorMessage(), texts.ovenDescriptionErrorMessage());
        QCOMPARE(texts.storeNameErrorMessage(), texts.ovenDescriptionErrorMessage());
        QCOMPARE(texts.dashboardTitle(), texts.stores());
        QCOMPARE(texts.navigationOvenSettingsLabel(), texts.homeOvenTitle());
    }

    void colourLabelsAreDistinct_data() { addRowPerLanguage(); }
    void colourLabelsAreDistinct() {
        // A stored colour may be matched by its label, so no two colours may share one.
        QFETCH(QString, code);
        // A set drops repeated labels while the counter counts each key, so the two differ as soon
        // as two colours share a label: 15 keys with one label used twice give a set of 14.
        QSet<QString> labels;
        qsizetype colours = 0;
        for (const QLatin1StringView key : AppLocalizations::plainKeyNames) {
            // Colours are recognised by the prefix of their key alone, so any other plain key
            // starting with "color" would be counted too.
            if (key.startsWith(QLatin1StringView("color"))) {
                labels.insert(catalogue(code).text(key));
                ++colours;
            }
        }
        // Guards the check below: if the prefix matched nothing, zero labels would equal zero
        // colours and the test would pass without testing anything.
        QCOMPARE(colours, qsizetype(15));
        QCOMPARE(labels.size(), colours);
    }

    // One row for each of the nine languages. The language name is written in the language itself,
    // and the title is not one fixed string: word order and hyphen differ.
    void titleLanguageNameAndButtons_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("languageName");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("ok");
        QTest::newRow("de") << u"de"_s << u"KMV-Tavrolin"_s << u"Deutsch"_s << u"Abbrechen"_s
                            << u"Okay"_s;
        QTest::newRow("en") << u"en"_s << u"KMV Tavrolin"_s << u"English"_s << u"Cancel"_s
                            << u"OK"_s;
        QTest::newRow("es") << u"es"_s << u"Tavrolin KMV"_s << u"Español"_s << u"Cancelar"_s
                            << u"Aceptar"_s;
        QTest::newRow("fr") << u"fr"_s << u"Tavrolin KMV"_s << u"Français"_s << u"Annuler"_s
                            << u"OK"_s;
        QTest::newRow("it") << u"it"_s << u"Tavrolin KMV"_s << u"Italiano"_s << u"Annulla"_s
                            << u"OK"_s;
        QTest::newRow("ja") << u"ja"_s << u"KMV Tavrolin"_s << u"日本語"_s << u"キャンセル"_s
                            << u"OK"_s;
        QTest::newRow("nl") << u"nl"_s << u"KMV-Tavrolin"_s << u"Nederlands"_s << u"Annuleren"_s
                            << u"OK"_s;
        QTest::newRow("pt") << u"pt"_s << u"Tavrolin KMV"_s << u"Português"_s << u"Cancelar"_s
                            << u"OK"_s;
        QTest::newRow("sv") << u"sv"_s << u"Tavrolin för KMV-utresekort"_s << u"Svenska"_s
                            << u"Avbryt"_s << u"OK"_s;
    }
    void titleLanguageNameAndButtons() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, languageName);
        QFETCH(QString, cancel);
        QFETCH(QString, ok);
        const AppLocalizations& texts = catalogue(code);
        // Shows that the look-up gave the catalogue asked for, before its texts are compared.
        QCOMPARE(texts.languageCode(), code);
        QCOMPARE(texts.appBarTitle(), title);
        QCOMPARE(texts.languageName(), languageName);
        QCOMPARE(texts.cancel(), cancel);
        QCOMPARE(texts.ok(), ok);
    }

    // Whole sentences with the value in place, which checks the position of the value as well as
    // its presence.
    void textsWithAValue_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en depth out of range")
            << u"en"_s << u"depthOutOfRangeError"_s << u"2"_s
            << u"Depth is out ouf range: $2 or no element was built."_s;
        // The value is text and goes in as it stands, so a dash works as well as a number.
        QTest::newRow("en maximum depth without payload")
            << u"en"_s << u"maximumHierarchyDepthError"_s << u"-"_s
            << u"You can add items with a maximum hierarchy depth of -."_s;
        QTest::newRow("de depth out of range")
            << u"de"_s << u"depthOutOfRangeError"_s << u"2"_s
            << u"Die Tiefe liegt außerhalb des gültigen Bereichs: 2, oder es wurde kein Element "
               u"erstellt."_s;
        QTest::newRow("de maximum depth")
            << u"de"_s << u"maximumHierarchyDepthError"_s << u"3"_s
            << u"Elemente können nur bis zu einer Hierarchietiefe von 3 hinzugefügt werden."_s;
    }
    void textsWithAValue() {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(valueText(catalogue(code), key, value), expected);
    }

    // Exact English wording for texts whose characters are easily changed on the way into the
    // catalogue: a line break, an apostrophe, an ampersand.
    void englishTexts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two sentences on two lines")
            << u"cantAddHierarchyToSelectedCategoryError"_s
            << u"You can't add this hierarchy (category with subcategory) to the selected "
               u"category.\nChoose at most a category that has children as recipes."_s;
        QTest::newRow("apostrophe, not an HTML escape")
            << u"userNotAssignedStoreError"_s
            << u"This user is not assigned to any store or doesn't have permission to edit "
               u"stores. Please contact a retail admin for this operation"_s;
        QTest::newRow("ampersand, not an HTML escape")
            << u"firstDownload"_s
            << u"Please first download a list of categories & recipes to use it as a reference "
               u"list."_s;
        // The word is reserved in C++, so the accessor is called delete_(), while the name used
        // for the look-up stays "delete".
        QTest::newRow("keyword key") << u"delete"_s << u"Delete"_s;
        QTest::newRow("shown in capitals by the screen") << u"on"_s << u"ON"_s;
    }
    void englishTexts() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(catalogue(u"en"_s).text(key), expected);
    }

    // The same text can be had by accessor or by key name, and both must agree. A name that has no
    // text gives a null string rather than an empty one, which is why isNull() is asked.
    void accessorsAndNamesReadTheSameText() {
        const AppLocalizations& texts = catalogue(u"sv"_s);
        QCOMPARE(texts.text(u"delete"), texts.delete_());
        QCOMPARE(texts.text("appBarTitle"), texts.appBarTitle());
        QVERIFY(texts.text(u"noSuchKey").isNull());
        // Keys with a value need their value: they have no text by name.
        QVERIFY(texts.text(u"depthOutOfRangeError").isNull());
    }

    // The region is dropped whether it follows a hyphen or an underscore, and the case of the
    // letters does not matter: "pt-BR" and "pt_BR" both lead to "pt", and "JA" to "ja".
    void lookupUsesTheLanguageCodeOnly_data() {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("code");
        QTest::newRow("pt-BR") << u"pt-BR"_s << u"pt"_s;
        QTest::newRow("pt_BR") << u"pt_BR"_s << u"pt"_s;
        QTest::newRow("en-US") << u"en-US"_s << u"en"_s;
        QTest::newRow("sv_SE") << u"sv_SE"_s << u"sv"_s;
        QTest::newRow("upper case") << u"JA"_s << u"ja"_s;
        QTest::newRow("language only") << u"nl"_s << u"nl"_s;
    }
    void lookupUsesTheLanguageCodeOnly() {
        QFETCH(QString, localeName);
        QFETCH(QString, code);
        QVERIFY(AppLocalizations::isSupported(localeName));
        const AppLocalizations* texts = lookupAppLocalizations(localeName);
        // Stops here on a failed look-up, since the next line uses the pointer.
        QVERIFY(texts);
        QCOMPARE(texts->languageCode(), code);
        // Loaded once: every look-up of the language hands out the same catalogue.
        QCOMPARE(texts, lookupAppLocalizations(code));
    }

    void lookupByLocale() {
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        QVERIFY(AppLocalizations::isSupported(brazil));
        // Compares addresses, not texts: the locale and the bare code must lead to the same
        // catalogue object.
        QCOMPARE(lookupAppLocalizations(brazil), lookupAppLocalizations(u"pt"));
        QVERIFY(!AppLocalizations::isSupported(QLocale(QLocale::Chinese, QLocale::China)));
    }

    void unsupportedLanguages_data() {
        QTest::addColumn<QString>("localeName");
        QTest::newRow("zh") << u"zh"_s;
        QTest::newRow("zh-CN") << u"zh-CN"_s;
        QTest::newRow("empty") << QString();
        // Begins with a supported code but must not be cut down to "en"; the language part has to
        // match as a whole.
        QTest::newRow("name instead of code") << u"english"_s;
    }
    void unsupportedLanguages() {
        QFETCH(QString, localeName);
        QVERIFY(!AppLocalizations::isSupported(localeName));
        // Has to stand before the look-up, as it announces the warning to come; the test also
        // fails if that warning never arrives. The name is escaped so that it matches literally,
        // and the pattern is anchored only at the start, leaving the end of the message open.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"^AppLocalizations\\.delegate failed to load "
                                             u"unsupported locale \""_s +
                                             QRegularExpression::escape(localeName) + u"\"\\. "_s));
        QVERIFY(!lookupAppLocalizations(localeName));
    }

    // Two lists with the same nine codes but different orders: supportedLanguageCodes() sorts them
    // by code, while pickerLanguageCodes() has an order of its own that starts with English.
    // Comparing whole lists catches a missing code and a moved one alike.
    void supportedAndPickerOrder() {
        const QStringList supported{u"de"_s, u"en"_s, u"es"_s, u"fr"_s, u"it"_s,
                                    u"ja"_s, u"nl"_s, u"pt"_s, u"sv"_s};
        QCOMPARE(AppLocalizations::supportedLanguageCodes(), supported);
        const QStringList picker{u"en"_s, u"fr"_s, u"de"_s, u"es"_s, u"it"_s,
                                 u"nl"_s, u"sv"_s, u"ja"_s, u"pt"_s};
        QCOMPARE(AppLocalizations::pickerLanguageCodes(), picker);
    }
};

// Runs the tests with a core application only, without a GUI. The include below brings in the
// meta-object code, which is needed here because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
