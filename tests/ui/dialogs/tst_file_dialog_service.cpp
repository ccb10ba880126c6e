/*
 * Checks what a file dialog service does around the dialog itself: completing the name on save,
 * choosing the start folder, and finding the service through the registry.
 * ScriptedFileDialogService takes the place of a real dialog. Answers are queued before a call,
 * each call uses up the next one, and asked() keeps the requests for later inspection. The
 * registry is shared by the whole process and is therefore emptied after each test.
 */
#include "scripted_file_dialog_service.h"

#include "core/foundation/service_registry.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

namespace {

// Runs the event loop until the task is done. The task is moved from, so its result can be fetched
// only once. An empty optional means the dialog was cancelled.
std::optional<QString> resultOf(QCoro::Task<std::optional<QString>>& task) {
    return QCoro::waitFor(std::move(task));
}

} // namespace

class TestFileDialogService : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test function. Without it the scripted service from
    // registeredServiceIsUsed would still be registered when toolkitDialogsAreKeptForTheRun
    // expects none.
    void cleanup() { ServiceRegistry::instance().clear(); }

    void saveEndsInTheFirstExtension_data();
    void saveEndsInTheFirstExtension();
    void openKeepsThePathAsChosen();
    void emptyStartFolderIsTheLastFolderUsed();
    void registeredServiceIsUsed();
    void toolkitDialogsAreKeptForTheRun();
};

// Only the first extension of the list counts, and it must match the end of the path exactly, case
// included. Otherwise it is appended, even after another listed extension: menu.bin becomes
// menu.bin.kmv3.
void TestFileDialogService::saveEndsInTheFirstExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("expected");
    const QStringList kmv{QStringLiteral("kmv3"), QStringLiteral("bin")};
    QTest::newRow("without") << "/tmp/menu" << kmv << "/tmp/menu.kmv3";
    QTest::newRow("already") << "/tmp/menu.kmv3" << kmv << "/tmp/menu.kmv3";
    QTest::newRow("other case") << "/tmp/menu.KMV3" << kmv << "/tmp/menu.KMV3.kmv3";
    QTest::newRow("second extension") << "/tmp/menu.bin" << kmv << "/tmp/menu.bin.kmv3";
    // The dot belongs to the folder and does not count as an extension of the file name.
    QTest::newRow("dot only in folder") << "/tmp/a.b/menu" << kmv << "/tmp/a.b/menu.kmv3";
    QTest::newRow("no extensions") << "/tmp/menu" << QStringList{} << "/tmp/menu";
}

void TestFileDialogService::saveEndsInTheFirstExtension() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, extensions);
    QFETCH(QString, expected);
    ScriptedFileDialogService service;
    service.answerNext(chosen);
    auto task = service.save(nullptr, {QStringLiteral("Save"), extensions, {}, {}});
    QCOMPARE(resultOf(task), std::optional(expected));
}

// An open must name an existing file, so no extension is added, although kmv3 is asked for here.
void TestFileDialogService::openKeepsThePathAsChosen() {
    ScriptedFileDialogService service;
    service.answerNext(QStringLiteral("/tmp/menu"));
    service.answerNext(std::nullopt);
    auto first = service.open(nullptr, {QStringLiteral("Open"), {QStringLiteral("kmv3")}, {}, {}});
    QCOMPARE(resultOf(first), std::optional(QStringLiteral("/tmp/menu")));
    auto second = service.open(nullptr, {QStringLiteral("Open"), {}, {}, {}});
    QCOMPARE(resultOf(second), std::nullopt);
    // An empty queue cancels.
    auto third = service.save(nullptr, {QStringLiteral("Save"), {}, {}, {}});
    QCOMPARE(resultOf(third), std::nullopt);
    // Cancelled calls are recorded as well, so three calls leave three entries.
    QCOMPARE(service.asked().size(), 3);
    QCOMPARE(service.asked().at(2).kind, ScriptedFileDialogService::Kind::Save);
}

// The documents folder until a file is chosen, then the folder of the last file chosen by an
// open or a save; a cancelled dialog changes nothing, and a folder asked for wins.
void TestFileDialogService::emptyStartFolderIsTheLastFolderUsed() {
    // Four answers serve six calls, so the last two calls find the queue empty and end as
    // cancelled.
    ScriptedFileDialogService service;
    service.answerNext(QStringLiteral("/srv/menus/menu.kmv3"));
    service.answerNext(std::nullopt);
    service.answerNext(QStringLiteral("/tmp/exports/usbset"));
    service.answerNext(QStringLiteral("/opt/given/file.bin"));
    // Runs one dialog to its end before the next starts, because the last folder is known only
    // once an answer has arrived. An empty folder leaves the choice to the service.
    const auto ask = [&service](bool save, QString folder = {}) {
        FileDialogService::Request request{
            QStringLiteral("Dialog"), {QStringLiteral("bin")}, std::move(folder), {}};
        auto task = save ? service.save(nullptr, request) : service.open(nullptr, request);
        resultOf(task);
    };
    ask(false);
    ask(false);
    ask(true);
    ask(false);
    ask(false);
    ask(false, QStringLiteral("/srv"));
    const QList<ScriptedFileDialogService::Asked>& asked = service.asked();
    // The recorded request holds the folder the service settled on, not the empty one passed in.
    QCOMPARE(asked.at(0).request.startFolder,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(asked.at(0).request.startFolder != QCoreApplication::applicationDirPath());
    QCOMPARE(asked.at(1).request.startFolder, QStringLiteral("/srv/menus"));
    // The second call was cancelled, so the third still starts in the folder of the first answer.
    QCOMPARE(asked.at(2).request.startFolder, QStringLiteral("/srv/menus"));
    QCOMPARE(asked.at(3).request.startFolder, QStringLiteral("/tmp/exports"));
    QCOMPARE(asked.at(4).request.startFolder, QStringLiteral("/opt/given"));
    QCOMPARE(asked.at(5).request.startFolder, QStringLiteral("/srv"));
}

void TestFileDialogService::registeredServiceIsUsed() {
    const auto scripted = ScriptedFileDialogService::install();
    QCOMPARE(FileDialogService::current().get(), scripted.get());
}

// Without a registered service the toolkit's dialogs are registered once, so that every caller
// shares the last folder.
void TestFileDialogService::toolkitDialogsAreKeptForTheRun() {
    // The registry is empty here, so this call has to create and register the service. Holding the
    // pointer keeps the object alive, which makes the address comparisons below meaningful.
    const std::shared_ptr<FileDialogService> first = FileDialogService::current();
    QVERIFY(first);
    QCOMPARE(FileDialogService::current().get(), first.get());
    QCOMPARE(ServiceRegistry::instance().get<FileDialogService>().get(), first.get());
}

// Supplies main together with the application object that waiting on a task needs for its event
// loop.
QTEST_MAIN(TestFileDialogService)
#include "tst_file_dialog_service.moc"
