/*
 * Runs HttpClient and the repositories above it against servers on loopback, and checks results,
 * sent requests and log entries. Before each test init fills the process-wide ServiceRegistry with
 * a configuration, an API base and an open database, and cleanup empties it again. Tests that need
 * another base, login or network manager change the registry or the database before the request.
 * FakeBackend gives the ordinary answers and ScriptedServer the slow or malformed ones.
 * QCoro::waitFor turns the event loop until a task has ended.
 */
#include "core/configs/config_production.h"
#include "core/configs/environment_config.h"
#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/http/http_client.h"
#include "core/data/local/local_database.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/data_repository.h"
#include "core/foundation/data_protection/aes_gcm_data_protection.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "log_capture.h"
#include "scripted_server.h"
#include "test_environment.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;

// The data tables carry these types in QVariants, and QFETCH takes them out again by type.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(ScriptedServer::Script)
Q_DECLARE_METATYPE(std::optional<HttpErrorKind>)

namespace {
// Stands for "no data" in the tables. A default QJsonValue would be null, which is a JSON value of
// its own and would hide the difference.
const QJsonValue undefinedValue(QJsonValue::Undefined);
// Its end holds - _ + / and =, so any recoding between the database and the header would show in
// the comparison.
const QByteArray sampleToken = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MiJ9.s1g-_+/=";

// A port on which nobody listens: the listener closes when it goes out of scope.
quint16 closedPort() {
    // Port 0 lets the system pick a free port. The number has to be read while the server still
    // listens, as serverPort gives 0 afterwards.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Builds the log entry a repository is expected to write for a failed call; the body is "null"
// when there is none. {path} stays in the text until statusFilter puts in the address. The three
// values go in with one arg call, so a percent sign inside a body is not taken for a place marker.
QString report(const QString& body, const QString& error, const QString& method = "GET") {
    return QStringLiteral("[CAUGHT_ERROR]: \n[RESPONSE_BODY]: %1\n%2 -> [STACKTRACE]: "
                          "DataRepository %3 {path}")
        .arg(body, error, method);
}

// Picks the repository call by name; any other method becomes a GET. GET and DELETE drop the body.
// The repository is held by reference, so it has to outlive the task, while the other arguments
// are copied into it.
QCoro::Task<DataRepositoryResult<QJsonValue>> call(DataRepository& repository, QByteArray method,
                                                   QString path, JsonBody body) {
    if (method == "POST")
        co_return co_await repository.post(path, body);
    if (method == "PUT")
        co_return co_await repository.put(path, body);
    if (method == "DELETE")
        co_return co_await repository.del(path);
    co_return co_await repository.get(path);
}

// Shown each body it is given; takes it, or leaves it to the decoding.
class ScriptedBodyReader : public JsonBodyReader {
public:
    explicit ScriptedBodyReader(bool takes)
        : m_takes(takes) {}
    bool read(const QByteArray& body) override {
        // Records the body before answering, so a body that is left to the decoding counts as
        // shown too.
        shown.append(body);
        return m_takes;
    }

    QList<QByteArray> shown;

private:
    bool m_takes;
};

class CountingInterceptor : public HttpInterceptor {
public:
    // The client takes ownership of the interceptor, so the counts go into the test's own
    // variables. Those have to outlive the client, which is why addressPolicy declares them first.
    CountingInterceptor(int& requests, int& errors)
        : m_requests(requests)
        , m_errors(errors) {}
    std::optional<HttpError> onRequest(HttpRequest&) override {
        ++m_requests;
        // No error means that the request may go on.
        return std::nullopt;
    }
    void onError(HttpError&) override { ++m_errors; }

private:
    int& m_requests;
    int& m_errors;
};
} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<FakeBackend> m_backend;
    // The registry holds the same database, so cleanup has to release both references.
    std::shared_ptr<LocalDatabase> m_database;
    EndpointsMapper m_endpoints;

    // Registers a configuration whose base starts the addresses that m_endpoints gives from then
    // on. A test that calls it again has to do so before it asks for a path. The base has to
    // parse, since the result is used unchecked.
    void useApiBase(const QString& base) {
        const auto config = EnvironmentConfig::parse(("API_BASE=" + base).toUtf8(), "test");
        ServiceRegistry::instance().registerSingleton(
            std::make_shared<EnvironmentConfig>(*config.value));
    }

    // Writes the record directly, without the encryption of fromEntity, so that a token can be
    // missing, unencrypted or sealed with another key. A failing QVERIFY in this helper marks the
    // test as failed but returns from the helper only.
    void storeToken(std::optional<QString> storedToken) {
        AuthenticatedUserIsar record;
        record.username = "anna";
        record.token = std::move(storedToken);
        QVERIFY(m_database->putAuthenticatedUser(record).ok());
    }

    // Brings the login into the state named by the row. A name without a branch, such as "nobody",
    // leaves the database without a user.
    void prepareLogin(const QString& setup) {
        if (setup == "stored login") {
            AuthenticatedUser user{.username = "anna", .token = QString::fromUtf8(sampleToken)};
            // The regular way: fromEntity seals the token with the database's own key.
            const auto record =
                AuthenticatedUserIsar::fromEntity(user, m_database->dataProtection());
            QVERIFY(m_database->putAuthenticatedUser(*record.value).ok());
        } else if (setup == "absent token") {
            storeToken(std::nullopt);
        } else if (setup == "token in the clear") {
            storeToken(QString::fromUtf8(sampleToken));
        } else if (setup == "token of another key") {
            // The token is sealed correctly and stored as base64, but under another key. AES-GCM
            // authenticates what it opens, so the database's key fails on it instead of giving
            // garbage.
            const AesGcmDataProtection other(m_environment->home() + "/other.key");
            storeToken(QString::fromLatin1(other.protect(sampleToken).value->toBase64()));
        } else if (setup == "no database") {
            // Clearing the registry takes the API base along with the database, and without the
            // base no endpoint address could be built, so it is registered again.
            ServiceRegistry::instance().clear();
            useApiBase(m_backend->baseUrl());
        }
    }

private slots:
    void init() {
        m_environment = std::make_unique<TestEnvironment>();
        auto& registry = ServiceRegistry::instance();
        registry.clear();
        m_backend = std::make_unique<FakeBackend>();
        // The back-end has to listen before its address is put into the configuration below,
        // because baseUrl holds the port.
        QVERIFY(m_backend->listen());
        m_backend->setCollection("Ovens", QJsonArray{QJsonObject{{"id", 1}, {"name", "Front"}}});
        // Registered under the base type, since the registry looks services up by the type named
        // here.
        registry.registerSingleton<AppConfig>(std::make_shared<ConfigProduction>());
        useApiBase(m_backend->baseUrl());
        auto opened = LocalDatabase::open(
            m_environment->home() + "/Documents",
            std::make_shared<AesGcmDataProtection>(m_environment->home() + "/token.key"));
        QVERIFY2(opened.ok(), qPrintable(opened.error));
        m_database = *opened.value;
        registry.registerSingleton<LocalDatabase>(m_database);
    }

    // Releases things in the reverse order of their making. The registry lets go first, so that
    // resetting m_database can drop the last reference to the database before the environment
    // whose directory it uses is destroyed.
    void cleanup() {
        ServiceRegistry::instance().clear();
        m_database.reset();
        m_backend.reset();
        m_environment.reset();
    }

    // The rows fix which statuses count as success: 200, 201 and 204 do, while 202 and 205 are
    // rejected even though they are 2xx. Each row also gives the exact log: nothing on success,
    // otherwise the lines about the request and then the repository's report.
    void statusFilter_data() {
        QTest::addColumn<FakeResponse>("answer"); // status 0: the seeded list of the route
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<int>("status"); // of the result's response, 0 for none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QJsonValue>("errorBody");
        QTest::addColumn<QStringList>("log"); // "{path}" stands for the address

        const QJsonObject invalid{{"message", "INVALIDDATA"}};
        QTest::newRow("200 seeded list")
            << FakeResponse::empty(0) << false
            << QJsonValue(QJsonArray{QJsonObject{{"id", 1}, {"name", "Front"}}}) << 200 << QString()
            << undefinedValue << QStringList();
        QTest::newRow("201 object") << FakeResponse::json(201, QJsonObject{{"id", 9}}) << false
                                    << QJsonValue(QJsonObject{{"id", 9}}) << 201 << QString()
                                    << undefinedValue << QStringList();
        QTest::newRow("204 without body") << FakeResponse::empty(204) << false << undefinedValue
                                          << 204 << QString() << undefinedValue << QStringList();
        // An answer declared as JSON is decoded, so the quotes around the string are gone from the
        // data. The next row reaches the same type of value from text that is passed on as it
        // came.
        QTest::newRow("200 JSON string")
            << FakeResponse::json(200, "QkFTRTY0") << false << QJsonValue("QkFTRTY0") << 200
            << QString() << undefinedValue << QStringList();
        QTest::newRow("200 plain text")
            << FakeResponse::raw(200, "plain words") << false << QJsonValue("plain words") << 200
            << QString() << undefinedValue << QStringList();
        // The request itself went well, so the log has RESPONSE[202] first. The rejection that
        // follows carries no response: hence ERROR[null], "null" as the body in the report and
        // status 0 in the result.
        const QString accepted = "HttpError [rejected]: Failed to request data with code 202. "
                                 "Error: Accepted";
        QTest::newRow("202") << FakeResponse::json(202, QJsonObject{{"queued", true}}) << false
                             << undefinedValue << 0 << accepted << undefinedValue
                             << QStringList{"RESPONSE[202] => PATH: {path}",
                                            "ERROR[null] => PATH: {path}",
                                            report("null", accepted)};
        // The text after "Error:" is the server's own reason phrase, not the standard one for the
        // code.
        const QString reset = "HttpError [rejected]: Failed to request data with code 205. "
                              "Error: Reset Everything";
        QTest::newRow("205 own status text")
            << FakeResponse::empty(205).withReason("Reset Everything") << false << undefinedValue
            << 0 << reset << undefinedValue
            << QStringList{"RESPONSE[205] => PATH: {path}", "ERROR[null] => PATH: {path}",
                           report("null", reset)};
        // What the back-end says reaches texts and the log without its controls; the error
        // body stays as it came.
        const QString escaped = QString::fromUtf8("HttpError [rejected]: Failed to request data "
                                                  "with code 205. Error: Reset\uFFFD[2J\uFFFD "
                                                  "\uFFFD31m");
        // ESC, BEL and the byte 0x9b, a control in Latin-1, each become one U+FFFD, while the
        // harmless characters after them stay. The literal is split behind \x9b because a hex
        // escape would otherwise take the digits 31 as well.
        QTest::newRow("205 status text with escape codes")
            << FakeResponse::empty(205).withReason("Reset\x1b[2J\x07 \x9b"
                                                   "31m")
            << false << undefinedValue << 0 << escaped << undefinedValue
            << QStringList{"RESPONSE[205] => PATH: {path}", "ERROR[null] => PATH: {path}",
                           report("null", escaped)};
        // U+202E reverses the direction of text and U+0085 is a line control. Both are replaced in
        // the log, but the error body handed to the caller keeps them.
        const QJsonObject overridden{{"message", QString::fromUtf8("\u202Efdp.exe\u0085")}};
        const QString ruled = "HttpError [bad response]: The request failed with the status 400 "
                              "(Bad Request)";
        QTest::newRow("400 JSON message with an override")
            << FakeResponse::json(400, overridden) << false << undefinedValue << 0 << ruled
            << QJsonValue(overridden)
            << QStringList{"ERROR[400] => PATH: {path}",
                           report(QString::fromUtf8("{\n  \"message\": \"\uFFFDfdp.exe\uFFFD\"\n}"),
                                  ruled)};
        // An error status from the server is logged with its number, unlike the rejected 2xx
        // answers, and its JSON object reaches the caller as errorBody.
        const QString bad = "HttpError [bad response]: The request failed with the status 400 "
                            "(Bad Request)";
        QTest::newRow("400 JSON message")
            << FakeResponse::json(400, invalid) << false << undefinedValue << 0 << bad
            << QJsonValue(invalid)
            << QStringList{"ERROR[400] => PATH: {path}",
                           report("{\n  \"message\": \"INVALIDDATA\"\n}", bad)};
        // The body is not a JSON object, so errorBody stays empty; the log still shows the text,
        // quoted as a JSON string.
        const QString server = "HttpError [bad response]: The request failed with the status "
                               "500 (Internal Server Error)";
        QTest::newRow("500 plain text")
            << FakeResponse::raw(500, "it broke") << false << undefinedValue << 0 << server
            << undefinedValue
            << QStringList{"ERROR[500] => PATH: {path}", report("\"it broke\"", server)};
        // The text breaks off right after a number, and the parser says so. The status 200 does
        // not help: the result carries no response, though the log names the status.
        const QString broken = "HttpError [invalid answer]: The answer declared as JSON does not "
                               "decode: invalid termination by number";
        QTest::newRow("200 broken JSON")
            << FakeResponse::raw(200, "{\"a\":1", "application/json") << false << undefinedValue
            << 0 << broken
            << undefinedValue
            // NOLINTNEXTLINE(modernize-raw-string-literal): moc loses its way in a raw string.
            << QStringList{"ERROR[200] => PATH: {path}", report("\"{\\\"a\\\":1\"", broken)};
        // No server answered, so there is no status and no body to log.
        const QString refused = "HttpError [connection error]: Connection refused";
        QTest::newRow("connection refused")
            << FakeResponse::empty(0) << true << undefinedValue << 0 << refused << undefinedValue
            << QStringList{"ERROR[null] => PATH: {path}", report("null", refused)};
    }

    void statusFilter() {
        QFETCH(FakeResponse, answer);
        QFETCH(bool, refused);
        QFETCH(QJsonValue, data);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QJsonValue, errorBody);
        QFETCH(QStringList, log);
        // Status 0 leaves the route unscripted, so the back-end answers with the list that init
        // stored.
        if (answer.status != 0)
            m_backend->script("GET", "/Ovens", answer);
        if (refused)
            useApiBase(QStringLiteral("http://127.0.0.1:%1/api").arg(closedPort()));
        // Asked for only after the base may have changed; an earlier path would still lead to the
        // living back-end.
        const QString path = m_endpoints.ovens();

        // Starts before the repository is created and outlives it, so no entry of the call is
        // missed.
        LogCapture capture;
        AuthenticatedRepository repository;
        const auto result = QCoro::waitFor(repository.get(path));

        QCOMPARE(result.data.value_or(undefinedValue), data);
        QCOMPARE(result.response ? result.response->statusCode : 0, status);
        QCOMPARE(result.message.value_or(QString()), message);
        // Success and message exclude each other: a result without a message has to be a success,
        // and one with a message a failure.
        QCOMPARE(result.isSuccess(), message.isEmpty());
        QCOMPARE(result.errorBody ? QJsonValue(*result.errorBody) : undefinedValue, errorBody);
        // Compares the whole list, so a surplus entry or a changed order fails as well. The
        // address is put in here because the port differs from run to run.
        QCOMPARE(capture.entries(), log.replaceInStrings("{path}", path));
    }

    // Without a usable token the header is still sent, with a fixed text in its place. That covers
    // a missing user, a null token, a token that does not decrypt and a missing database.
    void authorizationHeader_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("nobody logged in") << "nobody" << QByteArray("NOT AUTHENTICATED");
        QTest::newRow("stored login") << "stored login" << sampleToken;
        QTest::newRow("absent token") << "absent token" << QByteArray("NOT AUTHENTICATED");
        QTest::newRow("token in the clear")
            << "token in the clear" << QByteArray("NOT AUTHENTICATED");
        QTest::newRow("token of another key")
            << "token of another key" << QByteArray("NOT AUTHENTICATED");
        QTest::newRow("no database") << "no database" << QByteArray("NOT AUTHENTICATED");
    }

    void authorizationHeader() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, expected);
        prepareLogin(setup);
        AuthenticatedRepository repository;
        const auto result = QCoro::waitFor(repository.get(m_endpoints.ovens()));
        // None of these login states is an error for the caller; the request goes out and the
        // answer decides.
        QVERIFY(result.isSuccess());
        const auto received = m_backend->requestsTo("GET", "/Ovens");
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().header("Authorization"), expected);
    }

    void tokenIsReadAnewForEveryRequest() {
        AuthenticatedRepository repository;
        QVERIFY(QCoro::waitFor(repository.get(m_endpoints.ovens())).isSuccess());
        // The login is stored while the repository already exists and has sent a request. The
        // second header shows that the token is not kept from the first request or from
        // construction.
        prepareLogin("stored login");
        QVERIFY(QCoro::waitFor(repository.get(m_endpoints.ovens())).isSuccess());
        const auto received = m_backend->requestsTo("GET", "/Ovens");
        QCOMPARE(received.at(0).header("Authorization"), QByteArray("NOT AUTHENTICATED"));
        QCOMPARE(received.at(1).header("Authorization"), sampleToken);
    }

    void plainRepositorySendsNoToken() {
        // A valid login is present, so the missing header comes from the kind of repository and
        // not from a missing token.
        prepareLogin("stored login");
        DataRepository repository;
        QVERIFY(QCoro::waitFor(repository.get(m_endpoints.ovens())).isSuccess());
        QVERIFY(!m_backend->requestsTo("GET", "/Ovens").first().hasHeader("Authorization"));
    }

    void requestCarriesContentTypeAndBody_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("sentText"); // empty: a JSON object is sent
        QTest::addColumn<QByteArray>("expectedBody");
        QTest::newRow("GET") << QByteArray("GET") << QByteArray() << QByteArray();
        QTest::newRow("DELETE") << QByteArray("DELETE") << QByteArray() << QByteArray();
        // An object is written compactly, with its keys in sorted order. Text given through
        // fromText has to arrive byte for byte, with its blanks and line break.
        QTest::newRow("POST object")
            << QByteArray("POST") << QByteArray() << QByteArray(R"({"id":0,"name":"North"})");
        QTest::newRow("PUT finished text unchanged")
            << QByteArray("PUT") << QByteArray("{ \"name\" : \"North\",\n \"id\": 0 }")
            << QByteArray("{ \"name\" : \"North\",\n \"id\": 0 }");
    }

    void requestCarriesContentTypeAndBody() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, sentText);
        QFETCH(QByteArray, expectedBody);
        // 204 counts as a success without a body, so the test looks at the request alone.
        m_backend->script(method, "/Region", FakeResponse::empty(204));
        const JsonBody body = sentText.isEmpty()
                                  ? JsonBody(QJsonObject{{"id", 0}, {"name", "North"}})
                                  : JsonBody::fromText(sentText);
        AuthenticatedRepository repository;
        const auto result =
            QCoro::waitFor(call(repository, method, m_endpoints.region(),
                                method == "GET" || method == "DELETE" ? JsonBody() : body));
        QVERIFY(result.isSuccess());
        const auto received = m_backend->requestsTo(method, "/Region");
        QCOMPARE(received.size(), 1);
        // The content type is sent with every method here, also with GET and DELETE, which have no
        // body.
        QCOMPARE(received.first().header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(received.first().body, expectedBody);
    }

    void passwordArrivesWholeAndIsNeverLogged_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        // Each character has a meaning in a query: a bare + may be read as a blank, & starts the
        // next parameter and # begins the fragment. The statuses are all ones the repository
        // refuses, so every row also goes through the error log.
        QTest::newRow("plus") << "a+b" << 400;
        QTest::newRow("ampersand") << "x&y=z" << 400;
        QTest::newRow("hash") << "p#q9" << 202;
        QTest::newRow("blank") << "my secret" << 500;
        QTest::newRow("all of them") << " +&#%=? " << 400;
    }

    void passwordArrivesWholeAndIsNeverLogged() {
        QFETCH(QString, password);
        QFETCH(int, status);
        m_backend->script("POST", "/Ovens/usbrecipeset",
                          FakeResponse::json(status, QJsonObject{{"message", "WRONGPASSWORD"}}));
        LogCapture capture;
        AuthenticatedRepository repository;
        // The password is part of the address, which is what makes the log entries and the error
        // message places where it could appear.
        const auto result = QCoro::waitFor(repository.post(
            m_endpoints.ovenUsbRecipesetWithPassword(password), QJsonValue("ZmlsZQ==")));

        QVERIFY(!result.isSuccess());
        const auto received = m_backend->requestsTo("POST", "/Ovens/usbrecipeset");
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().queryValue("password"), std::optional<QString>(password));
        QCOMPARE(received.first().body, QByteArray("\"ZmlsZQ==\""));
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(password));
        // Searches the entries of every category, Qt's own included, and the message given to the
        // caller. Both spellings count: "a+b" and its encoded form "a%2Bb".
        const QStringList texts = capture.everything() << *result.message;
        // Without entries the loop would pass without having checked anything.
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(password) && !text.contains(encoded), qPrintable(text));
        }
        // In the log the address ends right after "password=", so the parameter can be seen but
        // not its value. For 202 the status is null, as in the statusFilter rows.
        const QString loggedPath = m_backend->baseUrl() + "/Ovens/usbrecipeset?password=";
        QVERIFY(capture.entries().contains(
            QStringLiteral("ERROR[%1] => PATH: %2")
                .arg(status == 202 ? "null" : QString::number(status), loggedPath)));
    }

    void addressPolicy_data() {
        QTest::addColumn<QString>("address"); // "%1": the fake back-end's port
        QTest::addColumn<bool>("refused");
        // Plain http is allowed to loopback only, which includes localhost, all of 127.x.x.x and
        // ::1; https is allowed to any host. Other schemes and addresses without a host are
        // refused.
        QTest::newRow("http remote host") << "http://example.com/api/Ovens" << true;
        QTest::newRow("http private address") << "http://10.1.2.3:%1/api/Ovens" << true;
        QTest::newRow("other scheme") << "ftp://127.0.0.1:%1/api/Ovens" << true;
        QTest::newRow("no address") << "/api/Ovens" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:%1/api/Ovens" << false;
        QTest::newRow("http localhost") << "http://localhost:%1/api/Ovens" << false;
        QTest::newRow("http loopback range") << "http://127.4.5.6:%1/api/Ovens" << false;
        QTest::newRow("http loopback v6") << "http://[::1]:%1/api/Ovens" << false;
        QTest::newRow("https") << "https://127.0.0.1:%1/api/Ovens" << false;
    }

    void addressPolicy() {
        QFETCH(QString, address);
        QFETCH(bool, refused);
        int requests = 0;
        int errors = 0;
        HttpClient client;
        client.addInterceptor(std::make_unique<CountingInterceptor>(requests, errors));
        // QString::arg prints a warning when the text has no place marker, so addresses without a
        // port are left alone.
        if (address.contains("%1"))
            address = address.arg(m_backend->port());
        const HttpResult result = QCoro::waitFor(client.get(address));
        if (refused) {
            QVERIFY(!result.isOk());
            QCOMPARE(result.error().kind, HttpErrorKind::RefusedAddress);
            QVERIFY(!result.error().message.isEmpty());
            // The address is judged before the interceptors see the request, so none is asked
            // about it, but they do learn of the error. Nothing has reached the network.
            QCOMPARE(requests, 0);
            QCOMPARE(errors, 1);
            QVERIFY(m_backend->requests().isEmpty());
        } else {
            // An allowed address may still fail, for example when nobody listens on ::1 or the TLS
            // handshake breaks down. So just the kind of error is checked, and that the
            // interceptor saw the request.
            QVERIFY(result.isOk() || result.error().kind != HttpErrorKind::RefusedAddress);
            QCOMPARE(requests, 1);
        }
    }

    void redirectIsNotFollowed() {
        // The target is a route on the same back-end, so a followed redirect would be seen there
        // as a request to /Stores.
        m_backend->script(
            "GET", "/Ovens",
            FakeResponse::empty(302).withHeader("Location", m_endpoints.stores().toUtf8()));
        AuthenticatedRepository repository;
        const auto result = QCoro::waitFor(repository.get(m_endpoints.ovens()));
        QCOMPARE(
            result.message.value_or(QString()),
            QString("HttpError [bad response]: The request failed with the status 302 (Found)"));
        QVERIFY(m_backend->requestsTo("GET", "/Stores").isEmpty());
    }

    void repositoryOptions() {
        AuthenticatedRepository repository;
        const HttpOptions& options = repository.client().options();
        // The inner parentheses keep the commas of the braces from splitting the macro's
        // arguments.
        QCOMPARE(options.headers,
                 (QMap<QByteArray, QByteArray>{{"Content-Type", "application/json"}}));
        // The first limit is for silence on the line, the second for the whole request however
        // busy the line is. The third caps the body at 268435456 bytes.
        QCOMPARE(options.transferTimeout, 60s);
        QCOMPARE(options.requestDeadline, 5min);
        QCOMPARE(options.maximumBodySize, qint64(256) * 1024 * 1024);
    }

    void noAnswerWithinTimeoutIsAnError() {
        m_backend->script("GET", "/Ovens", FakeResponse::json(200, QJsonArray()).withDelay(5000));
        HttpClient client;
        // The client gives up after 100 ms, long before the answer that the server holds back for
        // 5 seconds.
        client.setOptions(HttpOptions{.transferTimeout = 100ms});
        const HttpResult result = QCoro::waitFor(client.get(m_endpoints.ovens()));
        QVERIFY(!result.isOk());
        QCOMPARE(result.error().kind, HttpErrorKind::Timeout);
        QVERIFY(!result.error().response);
    }

    void closeCancelsRunningAndLaterRequests() {
        m_backend->script("GET", "/Ovens", FakeResponse::json(200, QJsonArray()).withDelay(5000));
        AuthenticatedRepository repository;
        // A QCoro task starts running when it is created, so the request is on its way before
        // anything awaits it.
        auto running = repository.get(m_endpoints.ovens());
        // Closing earlier would test a request that was never sent; this waits until the back-end
        // has received it.
        QVERIFY(QTest::qWaitFor([this] { return !m_backend->requests().isEmpty(); }));
        repository.close();
        const auto cancelled = QCoro::waitFor(std::move(running));
        QVERIFY(cancelled.message->startsWith("HttpError [cancelled]"));
        const auto later = QCoro::waitFor(repository.get(m_endpoints.ovens()));
        QVERIFY(later.message->startsWith("HttpError [cancelled]"));
        // Closing is final: the later call ends as cancelled too and never reaches the back-end,
        // so the count stays at one.
        QCOMPARE(m_backend->requests().size(), 1);
    }

    void separateQueryParametersAreEncoded() {
        m_backend->script("GET", "/Ovens/usbrecipeset", FakeResponse::raw(200, "file"));
        HttpClient client;
        // Parameters given as a map are encoded by the client. Without that, "a+b&c" would lose
        // its plus sign and end at the &.
        const HttpResult result = QCoro::waitFor(
            client.get(m_endpoints.ovenRecipeSetUsb(), {{"id", "7"}, {"note", "a+b&c"}}));
        QVERIFY(result.isOk());
        const FakeRequest received = m_backend->requests().first();
        QCOMPARE(received.queryValue("id"), std::optional<QString>("7"));
        QCOMPARE(received.queryValue("note"), std::optional<QString>("a+b&c"));
    }

    // Limits of 300 ms for the whole request and 10000 bytes for the answer; the silence
    // limit of 2 s never strikes, since every server here sends something more often.
    void hostileAnswersEndInTheClientsError_data() {
        QTest::addColumn<ScriptedServer::Script>("script");
        QTest::addColumn<std::optional<HttpErrorKind>>("kind"); // none: a regular answer
        QTest::addColumn<QString>("message");
        const QByteArray kilobyte(1000, 'x');
        const auto deadline = std::optional(HttpErrorKind::Timeout);
        const QString late = "The request did not finish within 300 ms";
        const auto tooLarge = std::optional(HttpErrorKind::TooLarge);
        const QString large = "The answer is larger than 10000 bytes";
        // Forty bytes 50 ms apart would take 2 seconds. Each gap is far below the silence limit,
        // so it is the deadline of 300 ms that ends the request.
        QTest::newRow("one byte every 50 ms")
            << ScriptedServer::Script{"HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n", "x", 40, 50}
            << deadline << late;
        // The declared length is a single byte over the cap.
        QTest::newRow("declared past the cap")
            << ScriptedServer::Script{"HTTP/1.1 200 OK\r\nContent-Length: 10001\r\n\r\n", kilobyte,
                                      11, 0}
            << tooLarge << large;
        // The cap holds for error answers as well, and the result is then TooLarge instead of the
        // bad response that a status 500 normally gives.
        QTest::newRow("error body declared past the cap")
            << ScriptedServer::Script{"HTTP/1.1 500 Internal Server Error\r\n"
                                      "Content-Type: application/json\r\n"
                                      "Content-Length: 20000\r\n\r\n",
                                      kilobyte, 20, 20}
            << tooLarge << large;
        // No length is declared, so the client has to count while it reads. Eleven pieces make
        // 11000 bytes in about 55 ms, which crosses the cap well before the deadline.
        QTest::newRow("undeclared past the cap")
            << ScriptedServer::Script{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", kilobyte, 11,
                                      5, true}
            << tooLarge << large;
        // 3e8 is 1000 in hexadecimal, the length of each chunk. The closing empty chunk never
        // comes, so the answer has no regular end.
        QTest::newRow("chunked past the cap")
            << ScriptedServer::Script{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                                      "3e8\r\n" + kilobyte + "\r\n", 11, 5}
            << tooLarge << large;
        // The body is declared as gzip but is not, so unpacking fails although all declared bytes
        // arrive. Status and headers are in order, and still the result has to be an error.
        const auto broken = std::optional(HttpErrorKind::InvalidAnswer);
        const QString unreadable = "The answer could not be read: Decompression failed";
        QTest::newRow("200 with a broken gzip body")
            << ScriptedServer::Script{"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                      "Content-Encoding: gzip\r\nContent-Length: 40\r\n\r\n",
                                      QByteArray(40, 'x'), 1, 0}
            << broken << unreadable;
        QTest::newRow("201 text with a broken gzip body")
            << ScriptedServer::Script{"HTTP/1.1 201 Created\r\nContent-Encoding: gzip\r\n"
                                      "Content-Length: 15\r\n\r\n",
                                      "not gzip at all", 1, 0}
            << broken << unreadable;
        // The limit is inclusive: ten pieces make exactly 10000 bytes and are accepted.
        QTest::newRow("exactly the cap")
            << ScriptedServer::Script{"HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n", kilobyte,
                                      10, 0}
            << std::optional<HttpErrorKind>() << QString();
    }

    void hostileAnswersEndInTheClientsError() {
        QFETCH(ScriptedServer::Script, script);
        QFETCH(std::optional<HttpErrorKind>, kind);
        QFETCH(QString, message);
        ScriptedServer server(script);
        QVERIFY(server.listen());
        DataRepository repository;
        repository.client().setOptions(
            HttpOptions{.transferTimeout = 2s, .requestDeadline = 300ms, .maximumBodySize = 10000});
        LogCapture capture;
        // Goes through the repository's client directly, so the repository adds no report of its
        // own and a failure leaves a single log entry.
        const HttpResult result = QCoro::waitFor(repository.client().get(server.url("/api")));
        if (!kind) {
            QVERIFY2(result.isOk(), result.isOk() ? "" : qPrintable(result.error().toString()));
            QCOMPARE(result.response().body, QByteArray(10000, 'x'));
            return;
        }
        QVERIFY(!result.isOk());
        QCOMPARE(result.error().kind, *kind);
        QCOMPARE(result.error().message, message);
        // The part of the answer that did arrive is not handed on, and the log therefore shows
        // null as the status, even for the scripted 500.
        QVERIFY(!result.error().response);
        // Joining the entries makes a second one show up in the comparison.
        QCOMPARE(capture.entries().join("|"), "ERROR[null] => PATH: " + server.url("/api"));
    }

    // A body reader is shown successful JSON answers only. What it leaves is decoded, and
    // refused, exactly as without one; what it takes is neither decoded nor lost.
    void bodyReaderSeesOnlySuccessfulJsonAnswers_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<bool>("takes");
        QTest::addColumn<bool>("shown");
        const FakeResponse list = FakeResponse::json(200, QJsonArray{1, 2});
        // Declared as JSON but cut short. The reader sees it because the body is judged only after
        // the reader has left it.
        const FakeResponse broken = FakeResponse::raw(201, "[1,", "application/json");
        QTest::newRow("200 JSON, taken") << list << true << true;
        QTest::newRow("200 JSON, left") << list << false << true;
        QTest::newRow("201 broken JSON, left") << broken << false << true;
        QTest::newRow("500 JSON") << FakeResponse::json(500, QJsonObject{{"message", "m"}}) << true
                                  << false;
        // The text would parse as JSON, but it is not declared as such, so the reader is passed
        // over.
        QTest::newRow("200 text") << FakeResponse::raw(200, "[1]") << true << false;
        QTest::newRow("200 without a body") << FakeResponse::empty(200) << true << false;
    }

    void bodyReaderSeesOnlySuccessfulJsonAnswers() {
        QFETCH(FakeResponse, answer);
        QFETCH(bool, takes);
        QFETCH(bool, shown);
        m_backend->script("GET", "/Ovens", answer);
        HttpClient client;
        // The same answer is fetched twice, without and with a reader, and the first result is the
        // measure for the second.
        const HttpResult plain = QCoro::waitFor(client.get(m_endpoints.ovens()));
        const auto reader = std::make_shared<ScriptedBodyReader>(takes);
        const HttpResult read = QCoro::waitFor(client.get(m_endpoints.ovens(), {}, reader));
        // The reader gets the body once and whole, or not at all.
        QCOMPARE(reader->shown, shown ? QList<QByteArray>{answer.body} : QList<QByteArray>());
        QCOMPARE(read.isOk(), plain.isOk());
        if (!read.isOk()) {
            QCOMPARE(read.error().toString(), plain.error().toString());
            QCOMPARE(read.error().bodyObject(), plain.error().bodyObject());
            return;
        }
        const bool taken = takes && shown;
        QCOMPARE(read.response().bodyTaken, taken);
        QCOMPARE(read.response().body, plain.response().body);
        // A taken body has no decoded data, yet the raw body and its form for the log stay the
        // same as without a reader.
        QCOMPARE(read.response().data(), taken ? std::nullopt : plain.response().data());
        QCOMPARE(read.response().bodyForLog(), plain.response().bodyForLog());
    }

    void logShowsOnlyTheStartOfALargeBody() {
        const QString huge(1000000, QLatin1Char('m'));
        m_backend->script("GET", "/Ovens", FakeResponse::json(500, QJsonObject{{"message", huge}}));
        LogCapture capture;
        AuthenticatedRepository repository;
        const auto result = QCoro::waitFor(repository.get(m_endpoints.ovens()));
        // The shortening concerns the log alone; the caller still gets the million characters.
        QCOMPARE(result.errorBody, std::optional(QJsonObject{{"message", huge}}));
        const QStringList entries = capture.entries();
        QCOMPARE(entries.size(), 2);
        for (const QString& entry : entries)
            QVERIFY2(entry.size() < 4500, qPrintable(QString::number(entry.size())));
        // The compact JSON has 12 characters before the text and 2 behind it, which makes 1000014
        // bytes. The log gives this full size after the start it shows.
        QVERIFY2(entries.last().contains(QString::fromUtf8("mmm\u2026 (1000014 bytes in all)")),
                 qPrintable(entries.last().left(300)));
    }

    // The start of a large body is logged as it came, less its controls; its lines stay.
    void largeBodyIsLoggedWithoutItsControls() {
        // ESC, BEL and U+202E, whose UTF-8 form is the three bytes e2 80 ae, each turn into one
        // replacement character. The 5000 letters behind them make the body long enough to be
        // logged by its start.
        const QByteArray start = "first line\n\x1b]0;owned\x07\r\nlast \xe2\x80\xae line";
        m_backend->script("GET", "/Ovens", FakeResponse::raw(500, start + QByteArray(5000, 'x')));
        LogCapture capture;
        AuthenticatedRepository repository;
        QCoro::waitFor(repository.get(m_endpoints.ovens()));
        const QString entry = capture.entries().last();
        QVERIFY2(entry.contains(QString::fromUtf8("[RESPONSE_BODY]: first line\n\uFFFD]0;owned"
                                                  "\uFFFD\r\nlast \uFFFD line")),
                 qPrintable(entry.left(100)));
    }

    void errorTextsAreCut_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("start");
        QTest::newRow("bad response") << 400 << "HttpError [bad response]: The request failed";
        QTest::newRow("status filter")
            << 202 << "HttpError [rejected]: Failed to request data with code 202. Error: ";
    }

    void errorTextsAreCut() {
        QFETCH(int, status);
        QFETCH(QString, start);
        // The reason phrase is the server's to choose and ends up in the message, so a phrase of
        // 2000 letters tries the limit on both ways to an error.
        m_backend->script("GET", "/Ovens",
                          FakeResponse::empty(status).withReason(QByteArray(2000, 'r')));
        AuthenticatedRepository repository;
        const auto result = QCoro::waitFor(repository.get(m_endpoints.ovens()));
        QVERIFY2(result.message->startsWith(start), qPrintable(*result.message));
        // The limit counts the whole message, with its fixed beginning and the closing ellipsis.
        QCOMPARE(result.message->size(), maximumErrorTextLength);
        QVERIFY(result.message->endsWith(QString::fromUtf8("rr\u2026")));
    }

    void headerWithLineBreakOrNulIsNotSent_data() {
        QTest::addColumn<QString>("token");
        // A line break inside a value would end the header and let the rest pass as a header of
        // its own.
        QTest::newRow("CR LF") << QString("abc\r\nX-Injected: yes");
        QTest::newRow("LF") << QString("abc\nX-Injected: yes");
        // The length is given because a plain literal would end at the NUL: 3 + 1 + 3 = 7
        // characters.
        QTest::newRow("NUL") << QString::fromLatin1("abc\0def", 7);
    }

    void headerWithLineBreakOrNulIsNotSent() {
        QFETCH(QString, token);
        // Sealed the regular way, so the token decrypts without trouble and the characters come
        // back just as the header is built.
        const auto record = AuthenticatedUserIsar::fromEntity(
            AuthenticatedUser{.username = "anna", .token = token}, m_database->dataProtection());
        QVERIFY(m_database->putAuthenticatedUser(*record.value).ok());
        AuthenticatedRepository repository;
        const auto result = QCoro::waitFor(repository.get(m_endpoints.ovens()));
        // The message names the header but does not repeat its value, and the back-end has seen no
        // request.
        QCOMPARE(result.message,
                 std::optional<QString>("HttpError [rejected]: Not sent: the header Authorization "
                                        "holds a line break or a NUL"));
        QVERIFY(m_backend->requests().isEmpty());
    }

    void clientsShareTheRegisteredManager_data() {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("connections");
        // One shared manager keeps its connection open and uses it for all three requests. Without
        // one, each client brings its own manager and opens its own connection.
        QTest::newRow("application's manager") << true << 1;
        QTest::newRow("none registered") << false << 3;
    }

    void clientsShareTheRegisteredManager() {
        QFETCH(bool, registered);
        QFETCH(int, connections);
        // The whole answer fits in the head, so no pieces follow. The declared length tells the
        // client where it ends, and the connection stays open, without which it could not be used
        // again.
        ScriptedServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
        QVERIFY(server.listen());
        if (registered)
            ServiceRegistry::instance().registerSingleton(
                std::make_shared<QNetworkAccessManager>());
        for (int call = 0; call < 3; ++call) {
            // A new client for each round, so a connection can outlive the round only through the
            // registered manager.
            HttpClient client;
            QVERIFY(QCoro::waitFor(client.get(server.url("/api"))).isOk());
        }
        QCOMPARE(server.requestHeads().size(), 3);
        QCOMPARE(server.connections(), connections);
    }

    void cookiesOfOneCallReachNoOther() {
        // A manager's cookie jar would normally send this cookie back with the next request to the
        // same host. Both clients share one manager here, so the second request would carry it.
        ScriptedServer server({"HTTP/1.1 200 OK\r\nSet-Cookie: session=abc; Path=/\r\n"
                               "Content-Length: 2\r\n\r\nok"});
        QVERIFY(server.listen());
        ServiceRegistry::instance().registerSingleton(std::make_shared<QNetworkAccessManager>());
        for (int call = 0; call < 2; ++call) {
            HttpClient client;
            QVERIFY(QCoro::waitFor(client.get(server.url("/api"))).isOk());
        }
        QCOMPARE(server.requestHeads().size(), 2);
        // Header names are case-insensitive, so the head is lowered before the search.
        QVERIFY2(!server.requestHeads().last().toLower().contains("cookie:"),
                 server.requestHeads().last().constData());
    }

    void destroyingAClientCancelsItsRequests_data() {
        QTest::addColumn<bool>("shared");
        QTest::newRow("shared manager") << true;
        QTest::newRow("own manager") << false;
    }

    void destroyingAClientCancelsItsRequests() {
        QFETCH(bool, shared);
        m_backend->script("GET", "/Ovens", FakeResponse::json(200, QJsonArray()).withDelay(300));
        // A null pointer leaves the client to find or make a manager itself; init registers none,
        // so in that row both clients work on their own.
        const auto network = shared ? std::make_shared<QNetworkAccessManager>() : nullptr;
        auto doomed = std::make_unique<HttpClient>(network);
        auto running = doomed->get(m_endpoints.ovens());
        QVERIFY(QTest::qWaitFor([this] { return m_backend->requests().size() == 1; }));
        // Destroys the client while its request is still waiting for the answer. The task outlives
        // it and has to end with an error instead of hanging.
        doomed.reset();
        // A task can be moved but not copied, so a stored one is handed over with std::move.
        const HttpResult result = QCoro::waitFor(std::move(running));
        QVERIFY(!result.isOk());
        QCOMPARE(result.error().kind, HttpErrorKind::Cancelled);
        QCOMPARE(result.error().message, QString("The client was destroyed"));
        // In the shared row this uses the same manager again and shows that it still works after
        // the cancellation.
        HttpClient next(network);
        QVERIFY(QCoro::waitFor(next.get(m_endpoints.ovens())).isOk());
    }

    void closingOneClientLeavesAnotherRunning() {
        m_backend->script("GET", "/Ovens", FakeResponse::json(200, QJsonArray()).withDelay(300));
        const auto network = std::make_shared<QNetworkAccessManager>();
        HttpClient closed(network);
        HttpClient other(network);
        auto cancelled = closed.get(m_endpoints.ovens());
        auto running = other.get(m_endpoints.ovens());
        // Both requests have to be under way before one client closes, otherwise the second would
        // not be running at that moment.
        QVERIFY(QTest::qWaitFor([this] { return m_backend->requests().size() == 2; }));
        closed.close();
        const HttpResult first = QCoro::waitFor(std::move(cancelled));
        QVERIFY(!first.isOk());
        QCOMPARE(first.error().kind, HttpErrorKind::Cancelled);
        // The answer of the other client arrives although both use one manager: closing cancels a
        // client's own requests, not those of the manager.
        const HttpResult second = QCoro::waitFor(std::move(running));
        QVERIFY2(second.isOk(), second.isOk() ? "" : qPrintable(second.error().toString()));
        QCOMPARE(second.response().json, std::optional<QJsonValue>(QJsonArray()));
    }
};

// Starts the tests with an application object that has an event loop but no GUI, so they run
// without a display.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
