/*
 * Checks that Qt's own texts follow the language of the AppCubit, using the context menu of a line
 * edit as the sample. Each row reads the menu in English, switches through the cubit while a
 * LanguageSwitch is alive, and compares the new menu entry by entry.
 */
#include "core/app/cubit/app_cubit.h"
#include "core/l10n/app_localizations.h"
#include "ui/app/language_switch.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// The entries of a text field's own context menu, without the separators and the shortcuts.
QStringList contextMenuTexts() {
    QLineEdit field;
    field.setText(QStringLiteral("text"));
    // The caller owns this menu, so the unique_ptr deletes it, and before the field goes.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Text and shortcut are parted by a tab; the section before it is kept.
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    return texts;
}

} // namespace

// The toolkit's own texts follow the language chosen in the application.
class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void toolkitTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : AppLocalizations::supportedLanguageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void toolkitTextsFollowTheLanguage() {
        QFETCH(QString, language);
        AppCubit appCubit;
        LanguageSwitch languageSwitch(appCubit);
        const QStringList english = contextMenuTexts();
        // Proves that the baseline is English before anything is compared with it.
        QVERIFY2(english.contains(QStringLiteral("Select All")), qPrintable(english.join('/')));

        appCubit.change(language);
        const QStringList shown = contextMenuTexts();

        // The sizes must match first, as the loop indexes both lists.
        QCOMPARE(shown.size(), english.size());
        for (qsizetype entry = 0; entry < english.size(); ++entry) {
            if (language == QLatin1String("en"))
                QCOMPARE(shown.at(entry), english.at(entry));
            else
                QVERIFY2(shown.at(entry) != english.at(entry), qPrintable(shown.at(entry)));
        }
        // The way back must restore the same texts in the same order.
        appCubit.change(QStringLiteral("en"));
        QCOMPARE(contextMenuTexts(), english);
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
