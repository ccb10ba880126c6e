/*
 * Drives the USB entries of the import buttons, from the picked file through the password dialog
 * to the back-end that decodes it. A test puts a USB file in place, queues its path, chooses the
 * entry, types a password and clicks import. A reply scripted for the endpoint has to be set
 * before that click. A decoding that fails is explained under the password field and leaves the
 * dialog open, while a file that cannot be read is reported in a GenericDialog before any
 * password. Unchanged state is checked against a snapshot taken before the import.
 */
#include "tst_usb_file_screens.h"

#include "../../../core/category/menu_samples.h"
#include "core/features/category/utils/menu_row_linking.h"

// The optional answer keeps two endings apart: an empty password that was confirmed gives an empty
// string, a closed dialog gives no value, even with 1234 already typed. The spaces around the
// first password must come back too, so the dialog may not trim.
void TestUsbFileScreens::passwordDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("closedWithIcon");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("typed") << " 4&2 #1 " << false << std::optional<QString>(" 4&2 #1 ");
    QTest::newRow("empty") << "" << false << std::optional<QString>("");
    QTest::newRow("closed") << "1234" << true << std::optional<QString>();
}

void TestUsbFileScreens::passwordDialog() {
    QFETCH(QString, typed);
    QFETCH(bool, closedWithIcon);
    QFETCH(std::optional<QString>, answer);
    // The task runs up to the open dialog and stays suspended while the test works with it. Its
    // result is collected by waitFor at the end, once a button has closed the dialog.
    auto asked = PasswordDialog::show(m_window.get());
    auto* dialog = awaitShown<PasswordDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleBar()->titleLabel()->text(), QString("FILE PASSWORD"));
    QLineEdit* field = dialog->form()->passwordInput()->lineEdit();
    QCOMPARE(dialog->form()->passwordInput()->labelWidget()->text(), QString("Password"));
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QVERIFY(field->text().isEmpty() && field->placeholderText().isEmpty());
    QCOMPARE(dialog->form()->importButton()->text(), QString("Import USB file"));
    QTest::keyClicks(field, typed);
    if (QTest::currentDataTag() == QByteArray("typed"))
        QVERIFY(screenshot::save(dialog, "password_dialog"));
    // A click beside it keeps it open.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(5, 790));
    QVERIFY(dialog->isVisible());
    if (closedWithIcon)
        QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
    else
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
    QCOMPARE(QCoro::waitFor(std::move(asked)), answer);
}

void TestUsbFileScreens::usbMenuImport() {
    prepare(*m_scope);
    const qsizetype changesBefore = m_scope->recipeCubit()->state().changes.recipes.size();
    QFile usb(path("usbmenu.bin"));
    QVERIFY(usb.open(QIODevice::WriteOnly));
    // The file holds the back-end's own current menu, encoded with the password that is typed
    // below.
    usb.write(UsbFile::encode("recipeset", demoPassword, currentMenu(backend())));
    usb.close();

    m_files->answerNext(path("usbmenu.bin"));
    choose(m_importRecipes, FileMenuButton::usbEntry);
    auto* dialog = awaitShown<PasswordDialog>();
    QVERIFY(dialog);
    const auto& open = m_files->asked().last();
    QCOMPARE(open.request.title, QString("Import USB file"));
    QCOMPARE(open.request.extensions, QStringList{"bin"});
    QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
    QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
    QTRY_VERIFY(m_scope->recipeCubit()->state().changes.recipes.size() > changesBefore);
    // The password travels as a query value, so it has to arrive exactly as typed after the
    // encoding for the URL.
    QCOMPARE(backend().requests().last().queryValue("password"),
             std::optional<QString>(demoPassword));
    QVERIFY(noneShown<DownloadCheckDialog>());
}

void TestUsbFileScreens::usbPasswordRefusedThenTaken_data() {
    QTest::addColumn<bool>("settings"); // the settings import, else the menu import
    QTest::newRow("menu") << false;
    QTest::newRow("settings") << true;
}

// A refused password keeps the dialog open with the refusal, and the next one is tried.
void TestUsbFileScreens::usbPasswordRefusedThenTaken() {
    QFETCH(bool, settings);
    prepare(*m_scope);
    // The Celsius oven's settings, imported while the Fahrenheit oven's are loaded.
    const QJsonObject fileSettings = settings ? writeUsbSettingsFile(1) : QJsonObject();
    // Just the file for the import under test is written; its name must match the path queued
    // below.
    if (!settings)
        writeUsbMenuFile();
    const auto before = snapshot();
    const char* endpoint = settings ? "/Ovens/usbsystemdata" : "/Ovens/usbrecipeset";

    m_files->answerNext(path(settings ? "usbset.bin" : "usbmenu.bin"));
    choose(settings ? static_cast<FileMenuButton*>(m_importSettings) : m_importRecipes,
           FileMenuButton::usbEntry);
    auto* dialog = awaitShown<PasswordDialog>();
    QVERIFY(dialog);
    QLineEdit* field = dialog->form()->passwordInput()->lineEdit();
    // Differs from demoPassword, with which the second try succeeds.
    QTest::keyClicks(field, "9&9#9");
    QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
    LineClampLabel* refusal = dialog->form()->refusalLabel();
    QTRY_VERIFY(refusal->isVisible());
    QCOMPARE(refusal->text(), english().noDataReturnedFromThisFile());
    QVERIFY(dialog->isVisible());
    // The button must be usable again after the refusal, or the second password could not be sent.
    QVERIFY(dialog->form()->importButton()->isEnabled());
    QVERIFY(noneShown<DownloadCheckDialog>() && noneShown<GenericDialog>());
    // Compares the parts that an import would fill: the recipe changes, the menu resources and the
    // oven settings.
    QCOMPARE(m_scope->recipeCubit()->state().changes, before.recipes.changes);
    QCOMPARE(m_scope->categoryCubit()->state().resources, before.menu.resources);
    QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings, before.settings.ovenSettings);
    QVERIFY(screenshot::save(dialog,
                             settings ? "usb_settings_password_refused" : "usb_password_refused"));

    // keyClicks adds to the text that is already there, so without clear the second try would send
    // 9&9#9 followed by the right password.
    field->clear();
    QTest::keyClicks(field, demoPassword);
    QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
    QTRY_VERIFY(noneShown<PasswordDialog>());
    if (settings) {
        // The expected settings are those of the file, except that the loaded oven keeps its own
        // id and ovenId. The check that they differ from the earlier ones rules out a pass by an
        // import that did nothing.
        OvenSettings expected = OvenSettings::fromJson(fileSettings).value();
        expected.id = before.settings.ovenSettings->id;
        expected.ovenId = before.settings.ovenSettings->ovenId;
        QVERIFY(expected != *before.settings.ovenSettings);
        QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings,
                 std::optional<OvenSettings>(expected));
        QCOMPARE(m_scope->ovenSettingsCubit()->state().errorMessage, std::nullopt);
    } else {
        QVERIFY(m_scope->recipeCubit()->state().changes.recipes.size() >
                before.recipes.changes.recipes.size());
    }
    // One request for each password. The picker was answered once, so the second try works with
    // the file already chosen.
    QCOMPARE(backend().requestsTo("POST", endpoint).size(), 2);
    QVERIFY(noneShown<DownloadCheckDialog>() && noneShown<GenericDialog>());
}

// While the back-end decodes, neither the close button, Escape nor the window system
// closes the dialog: the settings it decodes still come, and it closes once they did.
void TestUsbFileScreens::usbPasswordBeingTriedKeepsTheDialog() {
    prepare(*m_scope);
    const QJsonObject fileSettings = writeUsbSettingsFile(1);
    // The delay of 600 ms holds the dialog in the state under test. The attempts to close it below
    // have to fall within that time, and the reply then carries the settings that are expected at
    // the end.
    backend().script("POST", "/Ovens/usbsystemdata",
                     FakeResponse::json(200, fileSettings).withDelay(600));
    const auto before = snapshot();
    m_files->answerNext(path("usbset.bin"));
    choose(m_importSettings, FileMenuButton::usbEntry);
    auto* dialog = awaitShown<PasswordDialog>();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
    QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);

    // Checked without a retry, so the close button has to be disabled by the import click itself
    // and not some time later.
    QVERIFY(!dialog->titleBar()->closeButton()->isEnabled());
    QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    QVERIFY(dialog->isVisible());
    // Still the earlier settings, which shows that the reply had not come while the dialog
    // withstood the attempts to close it.
    QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings, before.settings.ovenSettings);
    QVERIFY(screenshot::save(dialog, "usb_password_being_tried"));
    // The dialog closes by itself once the delayed reply has come; no further click is made.
    QTRY_VERIFY(noneShown<PasswordDialog>());
    OvenSettings expected = OvenSettings::fromJson(fileSettings).value();
    expected.id = before.settings.ovenSettings->id;
    expected.ovenId = before.settings.ovenSettings->ovenId;
    QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings,
             std::optional<OvenSettings>(expected));
}

// A failure that is no refused password says why under the field and keeps the dialog open.
void TestUsbFileScreens::usbImportFailureSaysWhy_data() {
    QTest::addColumn<bool>("settings");   // the settings import, else the menu import
    QTest::addColumn<QString>("failure"); // "server", "gone" or "row"
    QTest::addColumn<QString>("why");     // a part of what the refusal says after its start
    QTest::newRow("menu, a server failure") << false << "server"
                                            << "status 500";
    QTest::newRow("settings, a server failure") << true << "server"
                                                << "status 500";
    QTest::newRow("settings, no back-end") << true << "gone"
                                           << "Connection refused";
    QTest::newRow("menu, a recipe of two steps")
        << false << "row" << english().importRecipeSteps("2");
}

void TestUsbFileScreens::usbImportFailureSaysWhy() {
    QFETCH(bool, settings);
    QFETCH(QString, failure);
    QFETCH(QString, why);
    prepare(*m_scope);
    // The file is needed even where the reply is scripted, because the password is asked for only
    // after a file could be read.
    if (settings)
        writeUsbSettingsFile(1);
    else
        writeUsbMenuFile();
    const char* endpoint = settings ? "/Ovens/usbsystemdata" : "/Ovens/usbrecipeset";
    if (failure == "server")
        backend().script("POST", endpoint, FakeResponse::raw(500, "down"));
    // The JSON values read here are copies, so the shortened steps are put back from the inside
    // out: recipe, recipes, category, categories, menu. One step is removed from the first recipe,
    // which leaves the two that the expected reason names.
    if (failure == "row") {
        QJsonObject menu = currentMenu(backend());
        QJsonArray categories = menu.value("recipeCategories").toArray();
        QJsonObject first = categories.first().toObject();
        QJsonArray recipes = first.value("recipes").toArray();
        QJsonObject recipe = recipes.first().toObject();
        QJsonArray steps = recipe.value("recipeSteps").toArray();
        steps.removeLast();
        recipe.insert("recipeSteps", steps);
        recipes.replace(0, recipe);
        first.insert("recipes", recipes);
        categories.replace(0, first);
        menu.insert("recipeCategories", categories);
        backend().script("POST", endpoint, FakeResponse::json(200, menu));
    }
    const auto before = snapshot();

    m_files->answerNext(path(settings ? "usbset.bin" : "usbmenu.bin"));
    choose(settings ? static_cast<FileMenuButton*>(m_importSettings) : m_importRecipes,
           FileMenuButton::usbEntry);
    auto* dialog = awaitShown<PasswordDialog>();
    QVERIFY(dialog);
    // The back-end goes away only once the dialog is open, so prepare could still load from it and
    // the failure falls on the decoding request.
    if (failure == "gone")
        world().pointAtClosedPort();
    QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
    QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
    LineClampLabel* refusal = dialog->form()->refusalLabel();
    QTRY_VERIFY(refusal->isVisible());
    const QString shown = refusal->text();
    // With an empty reason, usbImportFailed yields the fixed start of the message. This works as
    // long as the reason stands at the end of that text.
    QVERIFY2(shown.startsWith(english().usbImportFailed(QString())), qPrintable(shown));
    QVERIFY2(shown.contains(why), qPrintable(shown));
    // The menu request carries the password in its URL, so an error text that quoted the whole URL
    // would reveal it on the screen.
    QVERIFY(!shown.contains(demoPassword));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->form()->importButton()->isEnabled());
    QCOMPARE(m_scope->recipeCubit()->state().changes, before.recipes.changes);
    QCOMPARE(m_scope->categoryCubit()->state().resources, before.menu.resources);
    QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings, before.settings.ovenSettings);
    if (failure == "row")
        QVERIFY(screenshot::save(dialog, "usb_import_failure"));
    // After a failure the close button must work again, unlike during the decoding.
    QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(noneShown<PasswordDialog>());
}

// A USB menu file that the back-end decodes to no menu, or to more rows than the menu editor
// takes, is refused under the password in the user's language, and nothing changes.
void TestUsbFileScreens::usbMenuRefusalSpeaksTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("tooLarge"); // more rows, else no menu
    // Two rows for each language, with tags such as "de no menu" and "de too many rows". The tags
    // also name the screenshots.
    for (const QString& code : AppLocalizations::supportedLanguageCodes()) {
        QTest::addRow("%s no menu", qPrintable(code)) << code << false;
        QTest::addRow("%s too many rows", qPrintable(code)) << code << true;
    }
}

void TestUsbFileScreens::usbMenuRefusalSpeaksTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, tooLarge);
    prepare(*m_scope);
    QLocale::setDefault(QLocale(language));
    const AppLocalizations& texts = *lookupAppLocalizations(language);
    writeUsbMenuFile();
    // One category more than the limit, the smallest menu that must be refused. Being static, it
    // is built once and shared by the rows for all languages.
    static const QJsonObject tooLargeMenu =
        menu_samples::treeOfCategories(menu_row_linking::maximumRows + 1);
    // An empty 204 reply stands for a file that holds no menu. The other rows get a valid reply
    // whose size is the only trouble.
    backend().script("POST", "/Ovens/usbrecipeset",
                     tooLarge ? FakeResponse::json(200, tooLargeMenu) : FakeResponse::empty(204));
    const auto before = snapshot();

    m_files->answerNext(path("usbmenu.bin"));
    choose(m_importRecipes, FileMenuButton::usbEntry);
    auto* dialog = awaitShown<PasswordDialog>();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
    QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
    LineClampLabel* refusal = dialog->form()->refusalLabel();
    QTRY_VERIFY(refusal->isVisible());
    // The message names the permitted maximum and not the number of rows found, which is one
    // higher.
    const QString why =
        tooLarge ? texts.menuHasTooManyRows(QString::number(menu_row_linking::maximumRows))
                 : texts.noMenuForFile();
    // The whole text is compared, so both the frame of the message and the reason inside it must
    // be in the chosen language.
    QCOMPARE(refusal->text(), texts.usbImportFailed(why));
    QCOMPARE(m_scope->recipeCubit()->state().changes, before.recipes.changes);
    QCOMPARE(m_scope->categoryCubit()->state().resources, before.menu.resources);
    if (language == "de" || language == "ja") {
        // The picture once the dialog has grown to the refusal, the field at its full height.
        const QLineEdit* field = dialog->form()->passwordInput()->lineEdit();
        // The dialog may need some turns of the event loop to make room for the refusal, so the
        // height is polled and not read once.
        QTRY_VERIFY(field->height() >= field->sizeHint().height());
        QVERIFY(screenshot::save(dialog, "usb_menu_refused_" +
                                             QString(QTest::currentDataTag()).replace(' ', '_')));
    }
    QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(noneShown<PasswordDialog>());
}

void TestUsbFileScreens::usbEmptyPasswordEndsTheImport() {
    prepare(*m_scope);
    writeUsbMenuFile();
    const qsizetype requestsBefore = backend().requests().size();

    m_files->answerNext(path("usbmenu.bin"));
    choose(m_importRecipes, FileMenuButton::usbEntry);
    auto* dialog = awaitShown<PasswordDialog>();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
    QTRY_VERIFY(noneShown<PasswordDialog>());
    // Time for a request that would be sent late. The count after it shows that an empty password
    // never reaches the back-end, and the import ends without a message.
    QTest::qWait(200);
    QCOMPARE(backend().requests().size(), requestsBefore);
    QVERIFY(noneShown<DownloadCheckDialog>() && noneShown<GenericDialog>());
}

// Named after the import, in the error style, before any password is asked for.
void TestUsbFileScreens::usbFileThatCannotBeImported_data() {
    QTest::addColumn<bool>("folder"); // a folder picked in place of a file
    QTest::addColumn<QString>("message");
    QTest::newRow("too large") << false << "The file is larger than 16 MB.";
    QTest::newRow("unreadable") << true << "The file could not be read.";
}

void TestUsbFileScreens::usbFileThatCannotBeImported() {
    QFETCH(bool, folder);
    QFETCH(QString, message);
    prepare(*m_scope);
    // A folder under the file's name exists but cannot be read as a file. The other row uses
    // resize to reach one byte over largestUsbFile without writing the content, so the limit is
    // met exactly at its edge.
    if (folder) {
        QVERIFY(QDir(m_folder->path()).mkdir("usbset.bin"));
    } else {
        QFile usb(path("usbset.bin"));
        QVERIFY(usb.open(QIODevice::WriteOnly) && usb.resize(FileExchange::largestUsbFile + 1));
    }
    const qsizetype requestsBefore = backend().requests().size();
    const auto before = snapshot();

    m_files->answerNext(path("usbset.bin"));
    choose(m_importSettings, FileMenuButton::usbEntry);
    auto* dialog = awaitShown<GenericDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), english().importUSBFile());
    QCOMPARE(dialog->messageLabel()->text(), message);
    QCOMPARE(dialog->shape().border,
             std::optional<QColor>(GenericDialog::accentColor(dialog, GenericDialogType::error)));
    // Both kinds of file are turned away before the password dialog, so the user does not type a
    // password for nothing.
    QVERIFY(noneShown<PasswordDialog>());
    if (!folder)
        QVERIFY(screenshot::save(dialog, "usb_file_too_large"));
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    QTRY_VERIFY(noneShown<GenericDialog>());
    // The request count shows that the file was refused on this side, without asking the back-end.
    QCOMPARE(backend().requests().size(), requestsBefore);
    QCOMPARE(snapshot(), before);
}
