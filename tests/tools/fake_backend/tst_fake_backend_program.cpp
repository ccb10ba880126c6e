/*
 * Starts the back-end program as a child process and checks it from outside, through its port
 * file, HTTP answers, error output and exit code. The path of the port file is the link between
 * the two processes: the program writes its port there and the test reads it. One test covers a
 * full run from start to termination, the other a start that must fail.
 */
#include "test_environment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>

// The stand-in back-end as scripts/run starts it: a separate program on loopback.
class TestFakeBackendProgram : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_environment;

    QString portFile() const { return m_environment->home() + "/backend.port"; }

private slots:
    // Runs before each data row too, so a port file left by an earlier row cannot be mistaken for
    // a new one.
    void init() { m_environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_environment.reset(); }

    void servesTheDemoDataAndStopsOnTerminate() {
        QProcess program;
        // Port 0 lets the system pick a free port, so the test must learn the real number from the
        // file.
        program.start(KMV_FAKE_BACKEND_PROGRAM, {"--port", "0", "--port-file", portFile()});
        QVERIFY(program.waitForStarted());
        // A file that does not exist yet has size 0, so this waits for both its creation and its
        // first bytes.
        QVERIFY(QTest::qWaitFor([this] { return QFile(portFile()).size() > 0; }, 10000));
        QFile file(portFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const int port = file.readAll().trimmed().toInt();
        QVERIFY(port > 0);

        QNetworkAccessManager network;
        QNetworkReply* reply =
            network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/api/Ovens").arg(port))));
        QVERIFY(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(!QJsonDocument::fromJson(reply->readAll()).array().isEmpty());
        reply->deleteLater();

        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        // On Unix terminate() sends SIGTERM, which by default kills a process and counts as a
        // crash. A normal exit with code 0 shows that the program handled the signal.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void refusesABadSeed_data() {
        QTest::addColumn<QByteArray>("seed");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << QByteArray("{oops") << "The seed is not a JSON object";
        QTest::newRow("entry not a list")
            << QByteArray(R"({"Ovens": {"id": 1}})") << "The seed entry Ovens is not a list";
    }

    void refusesABadSeed() {
        QFETCH(QByteArray, seed);
        QFETCH(QString, error);
        const QString seedFile = m_environment->home() + "/seed.json";
        QFile file(seedFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(seed);
        // Closing writes the buffered bytes out, so the program finds the whole seed when it
        // starts.
        file.close();
        QProcess program;
        program.start(KMV_FAKE_BACKEND_PROGRAM, {"--seed", seedFile, "--port-file", portFile()});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(QString::fromUtf8(program.readAllStandardError()).startsWith(error));
        // Without a port file, nobody waiting for one takes the failed start for a running server.
        QVERIFY(!QFile::exists(portFile()));
    }
};

QTEST_GUILESS_MAIN(TestFakeBackendProgram)
#include "tst_fake_backend_program.moc"
