/*
 * Drives the two save handlers from the button to the disk, against a scripted back-end and a
 * scripted file dialog. Each handler test scripts the answers first, then starts the handler as a
 * coroutine task and steps through what it raises: SaveFileDialog for the download, the file
 * dialog for the path, DownloadCheckDialog for the result of writing. The task object tells how
 * far the handler has come, as it stays unfinished while the result dialog waits for its OK. The
 * last test shows the result dialog on its own, without a handler.
 */
#include "tst_usb_save.h"

#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/l10n/app_localizations.h"
#include "oven_simulator.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/app/app_routes.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_communication/view/dialogs/recipe_set_send_dialog.h"
#include "ui/features/oven_communication/view/dialogs/save_file_dialog.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

// The failure rows carry a whole FakeResponse as a column, so the type is made known to Qt's
// meta-type system before addColumn() and QFETCH use it.
Q_DECLARE_METATYPE(FakeResponse)

void TestUsbSave::usbSave_data() {
    // The column chosen is the name given in the file dialog, saved the name expected on disk. An
    // empty picture means that the row takes no screenshots.
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("picture");
    QTest::newRow("menu, no extension") << Handler::SaveRecipesFile << "usbmenu"
                                        << "usbmenu.bin"
                                        << "usb_menu";
    QTest::newRow("menu, ends in .bin") << Handler::SaveRecipesFile << "menu.bin"
                                        << "menu.bin"
                                        << "";
    // The ending is compared with its case: menu.BIN does not count as ending in .bin, so it
    // becomes menu.BIN.bin, while menu.bin in the row above stays as it is.
    QTest::newRow("menu, upper-case extension") << Handler::SaveRecipesFile << "menu.BIN"
                                                << "menu.BIN.bin"
                                                << "";
    QTest::newRow("settings, no extension") << Handler::SaveSettingsFile << "settings"
                                            << "settings.bin"
                                            << "usb_settings";
    QTest::newRow("settings, an existing file replaced")
        << Handler::SaveSettingsFile << "usbset.bin"
        << "usbset.bin"
        << "";
}

void TestUsbSave::usbSave() {
    QFETCH(Handler, handler);
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QFETCH(QString, picture);
    const bool menu = handler == Handler::SaveRecipesFile;
    const QString route = menu ? "/Ovens/usbrecipeset" : "/Ovens/usbsystemdata";
    // The explicit length keeps the zero byte in the middle, where a plain C string would end. It
    // covers the eleven characters written plus the literal's closing zero. The bytes 0 and 0xff
    // would not survive handling as text, and the route at the end makes the content differ
    // between the two handlers.
    const QByteArray bytes = QByteArray("KMV\0\x01\xff usb ", 12) + route.toLatin1();
    // The back-end delivers the file as a JSON string holding base64, so the handler has to undo
    // both layers before it writes.
    backend().script("GET", route, FakeResponse::json(200, QString::fromLatin1(bytes.toBase64())));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(saved);
    // Every row starts with a file at the target path. Its 49 bytes are more than the 31 or 32 of
    // the download, so writing without truncation would leave old bytes at the end and fail the
    // comparison below.
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("an older, longer file that is replaced as a whole");
    existing.close();
    // The answer has to be queued before the handler starts, because the file dialog is asked as
    // soon as the download is done.
    m_files->answerNext(folder.filePath(chosen));

    // The second pair of parentheses runs the built handler. Its task is kept in a variable so
    // that the test can check when the handler ends.
    auto task = build(handler, m_button, scope())();
    auto* result = awaitShown<DownloadCheckDialog>();
    QVERIFY(result);
    QCOMPARE(result->titleLabel()->text(), QString("Save File"));
    // The message names the path really written, including an added extension, not the name that
    // was chosen.
    QVERIFY2(
        showsContent(result, DialogContent::Variant::success, "File saved successfully " + path),
        qPrintable(contentText(result)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(backend().requestsTo("GET", route).first().rawQuery, QByteArray("id=2"));

    QCOMPARE(m_files->asked().size(), 1);
    const ScriptedFileDialogService::Asked& asked = m_files->asked().first();
    QCOMPARE(asked.kind, ScriptedFileDialogService::Kind::Save);
    QCOMPARE(asked.request.title, QString("Save File"));
    QCOMPARE(asked.request.extensions, QStringList{"bin"});
    // The proposed name depends on the handler alone; what the user then chooses has no influence
    // on it.
    QCOMPARE(asked.request.proposedName, QString(menu ? "usbmenu.bin" : "usbset.bin"));
    // The first file dialog of the run opens in the documents folder.
    QCOMPARE(asked.request.startFolder,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    // The save dialog stays beneath with the download's outcome.
    auto* download = shown<SaveFileDialog>();
    QVERIFY(download);
    QCOMPARE(download->titleLabel()->text(), QString("FILE SAVED"));
    QVERIFY(showsContent(download, DialogContent::Variant::success,
                         menu ? "Generated and downloaded recipes file"
                              : "Generated and downloaded settings file"));
    if (!picture.isEmpty()) {
        QVERIFY(screenshot::save(download, "save_dialog_" + picture));
        QVERIFY(screenshot::save(result, "download_check_" + picture));
    }
    // The OK on the result ends the handler's task, but the save dialog beneath stays open until
    // it gets an OK of its own.
    closeWithOk(result);
    QTRY_VERIFY(task.isReady());
    QVERIFY(download->isVisible());
    closeWithOk(download);
    QTRY_VERIFY(!shown<SaveFileDialog>());
}

void TestUsbSave::usbSaveFailures_data() {
    // The two error columns stand for the two stages. A downloadError means that the handler stops
    // before the file dialog; a resultError means that the download succeeded and writing failed.
    // With both empty the user chose no path, and no result dialog may appear.
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<std::optional<QString>>("chosen");
    QTest::addColumn<QString>("downloadError");
    QTest::addColumn<QString>("resultError");
    QTest::addColumn<QString>("picture");
    const FakeResponse file = FakeResponse::json(200, QString("S01WIGZpbGU="));
    QTest::newRow("back-end refuses")
        << FakeResponse::json(500, QJsonObject{{"message", "No file"}})
        << std::optional<QString>("menu.bin") << "Error: "
        << ""
        << "save_dialog_error";
    // The same characters as in the good answer, but without the JSON quotes, so parsing fails
    // before any base64 is decoded.
    QTest::newRow("not a JSON text")
        << FakeResponse::raw(200, "S01WIGZpbGU=") << std::optional<QString>("menu.bin")
        << "Error: The USB file from the back-end could not be "
           "read: "
        << ""
        << "";
    QTest::newRow("no path chosen") << file << std::optional<QString>() << ""
                                    << ""
                                    << "";
    // The marker %1 is filled with the temporary folder in the test, since its path is known only
    // at run time. The extension is added before writing is tried, so the message names menu.bin.
    QTest::newRow("folder missing") << file << std::optional<QString>("missing/menu") << ""
                                    << "Error: Failed to save file %1/missing/menu.bin\n"
                                    << "download_check_error";
    // A control character in the name must not reach the label as it is: the message shows U+FFFD
    // in its place.
    QTest::newRow("folder missing, a bell in the name")
        << file << std::optional<QString>("missing/menu\x07") << ""
        << QString::fromUtf8("Error: Failed to save file %1/missing/menu\uFFFD.bin\n") << "";
}

void TestUsbSave::usbSaveFailures() {
    QFETCH(FakeResponse, answer);
    QFETCH(std::optional<QString>, chosen);
    QFETCH(QString, downloadError);
    QFETCH(QString, resultError);
    QFETCH(QString, picture);
    backend().script("GET", "/Ovens/usbrecipeset", answer);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Without a chosen path the service gets no scripted answer, which stands for a file dialog
    // that the user closed.
    if (chosen)
        m_files->answerNext(folder.filePath(*chosen));

    auto task = buildHandleSaveRecipesFile(m_button, scope())();
    // The handler comes to rest in one of two ways: finished, when the download failed or no path
    // was chosen, or waiting at the result dialog. Waiting for one of them alone would time out in
    // the other rows.
    QTRY_VERIFY(task.isReady() || shown<DownloadCheckDialog>());
    auto* download = shown<SaveFileDialog>();
    QVERIFY(download);
    if (!downloadError.isEmpty()) {
        QTRY_VERIFY(task.isReady());
        QCOMPARE(download->content()->variant(), DialogContent::Variant::error);
        // Only the start is compared, because the rest of the text is the detail of the error and
        // varies.
        QVERIFY2(contentText(download).startsWith(downloadError),
                 qPrintable(contentText(download)));
        QVERIFY(m_files->asked().isEmpty());
        if (!picture.isEmpty())
            QVERIFY(screenshot::save(download, picture));
    } else {
        QCOMPARE(download->content()->variant(), DialogContent::Variant::success);
        QCOMPARE(m_files->asked().size(), 1);
    }
    auto* result = shown<DownloadCheckDialog>();
    QCOMPARE(result != nullptr, !resultError.isEmpty());
    if (result) {
        QCOMPARE(result->content()->variant(), DialogContent::Variant::error);
        const QString expected = resultError.arg(folder.path());
        QVERIFY2(contentText(result).startsWith(expected), qPrintable(contentText(result)));
        // Something has to follow the expected start, so that the user also reads a reason and not
        // just the path.
        QVERIFY(contentText(result).size() > expected.size());
        if (!picture.isEmpty())
            QVERIFY(screenshot::save(result, picture));
        closeWithOk(result);
    }
    QTRY_VERIFY(task.isReady());
    // No failure may leave a file behind, not even an empty or partial one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    closeWithOk(download);
    QTRY_VERIFY(!shown<SaveFileDialog>());
    // The outcome has been shown in the dialogs, so the cubit must hold neither an error nor a
    // running transfer afterwards.
    QCOMPARE(transfers().state().errorMessage, std::nullopt);
    QCOMPARE(transfers().state().isLoading, false);
}

void TestUsbSave::cancelTheDownload() {
    // The delay keeps the answer away while the test looks at the loading dialog and cancels. It
    // has to outlast all steps up to the check that the task is not ready.
    backend().script("GET", "/Ovens/usbsystemdata",
                     FakeResponse::json(200, QString("S01WIGZpbGU=")).withDelay(600));
    // A path is scripted although nobody should ask for it: if the handler went on after the
    // cancel, the request would show up in asked().
    m_files->answerNext(QDir::tempPath() + "/never-written");
    auto task = buildHandleSaveSettingsFile(m_button, scope())();
    auto* download = awaitShown<SaveFileDialog>();
    QVERIFY(download);
    QCOMPARE(download->titleLabel()->text(), QString("FILE SAVED"));
    QVERIFY(showsContent(download, DialogContent::Variant::loading, "Downloading"));
    QVERIFY(screenshot::save(download, "save_dialog_downloading"));
    // Escape must not close the dialog while the download runs; the cancel button is the way out.
    QTest::keyClick(download, Qt::Key_Escape);
    QVERIFY(download->isVisible());
    QTest::mouseClick(cancelButton(download), Qt::LeftButton);
    QTRY_VERIFY(!shown<SaveFileDialog>());
    // Loading ends with the cancel, not with the answer that comes later and ends the task.
    QTRY_COMPARE(transfers().state().isLoading, false);
    QVERIFY(!task.isReady());
    QTRY_VERIFY(task.isReady());
    QVERIFY(m_files->asked().isEmpty());
    QVERIFY(!shown<DownloadCheckDialog>());
    QCOMPARE(transfers().state().isLoading, false);
    QCOMPARE(transfers().state().errorMessage, std::nullopt);
}

void TestUsbSave::resultDialog_data() {
    QTest::addColumn<bool>("isError");
    QTest::addColumn<QString>("language");
    QTest::newRow("success") << false << "en";
    QTest::newRow("error, German") << true << "de";
}

void TestUsbSave::resultDialog() {
    QFETCH(bool, isError);
    QFETCH(QString, language);
    // The locale is set on the window before the dialog is made, so the dialog takes its language
    // from the widgets above it.
    driver().window().setLocale(QLocale(language));
    auto task = DownloadCheckDialog::show(m_button, "dashboard.csv", isError);
    auto* dialog = awaitShown<DownloadCheckDialog>();
    QVERIFY(dialog);
    const AppLocalizations& texts = *lookupAppLocalizations(language);
    QCOMPARE(dialog->titleLabel()->text(), texts.saveFile());
    // Makes sure the comparison above means something: were the text all capitals anyway, a title
    // wrongly put in capitals would pass unseen.
    QVERIFY(texts.saveFile() != texts.saveFile().toUpper());
    QVERIFY(showsContent(dialog,
                         isError ? DialogContent::Variant::error : DialogContent::Variant::success,
                         isError ? "Error: dashboard.csv" : "dashboard.csv"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(task.isReady());
}
