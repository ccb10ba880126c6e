#include "scripted_file_dialog_service.h"

#include "core/shared/service_registry.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTest>
#include <QWidget>

namespace {

std::optional<QString> resultOf(QCoro::Task<std::optional<QString>>& task) {
    return QCoro::waitFor(std::move(task));
}

} // namespace

class TestFileDialogService : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ServiceRegistry::instance().clear(); }

    void saveEndsInTheFirstExtension_data();
    void saveEndsInTheFirstExtension();
    void openKeepsThePathAsChosen();
    void emptyStartFolderIsTheProgramsFolder();
    void registeredServiceIsUsed();
};

void TestFileDialogService::saveEndsInTheFirstExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("expected");
    const QStringList kmv{QStringLiteral("kmv3"), QStringLiteral("bin")};
    QTest::newRow("without") << "/tmp/menu" << kmv << "/tmp/menu.kmv3";
    QTest::newRow("already") << "/tmp/menu.kmv3" << kmv << "/tmp/menu.kmv3";
    QTest::newRow("other case") << "/tmp/menu.KMV3" << kmv << "/tmp/menu.KMV3.kmv3";
    QTest::newRow("second extension") << "/tmp/menu.bin" << kmv << "/tmp/menu.bin.kmv3";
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
    QCOMPARE(service.asked().size(), 3);
    QCOMPARE(service.asked().at(2).kind, ScriptedFileDialogService::Kind::Save);
}

void TestFileDialogService::emptyStartFolderIsTheProgramsFolder() {
    ScriptedFileDialogService service;
    auto defaulted = service.open(nullptr, {QStringLiteral("Open"), {}, {}, {}});
    resultOf(defaulted);
    auto given = service.open(nullptr, {QStringLiteral("Open"), {}, QStringLiteral("/srv"), {}});
    resultOf(given);
    QCOMPARE(service.asked().at(0).request.startFolder, QCoreApplication::applicationDirPath());
    QCOMPARE(service.asked().at(1).request.startFolder, QStringLiteral("/srv"));
}

void TestFileDialogService::registeredServiceIsUsed() {
    const auto scripted = ScriptedFileDialogService::install();
    QCOMPARE(FileDialogService::current().get(), scripted.get());
}

QTEST_MAIN(TestFileDialogService)
#include "tst_file_dialog_service.moc"
