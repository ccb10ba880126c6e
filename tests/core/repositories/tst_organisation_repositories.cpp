/*
 * Runs the repositories for users, stores, regions, retail chains, roles, events and dashboard
 * rows against a fake back-end, checking what they send and what their callers get back. One list
 * of operations feeds the inherited request table and, with the admin login added, the failure
 * table; the slots of the class cover the finer cases. A slot either scripts an answer for a
 * method and path before the call, or works on the demo data, where a write is seen by later reads
 * of the same case. Calls are coroutines, and the helpers wait for their end so that the checks
 * read in plain order.
 */
#include "call_summary.h"
#include "core/data/http/http_error.h"
#include "core/data/local/local_database.h"
#include "core/data/repositories/dashboard_export_repository/dashboard_export_repository.h"
#include "core/data/repositories/region_repository/region_repository.h"
#include "core/data/repositories/retail_chain_repository/retail_chain_repository.h"
#include "core/data/repositories/roles_repository/roles_repository.h"
#include "core/data/repositories/store_repository/store_repository.h"
#include "core/data/repositories/user_event_repository/user_event_repository.h"
#include "core/data/repositories/user_repository/user_repository.h"
#include "log_capture.h"
#include "operation_checks.h"
#include "repository_test_case.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Lets these types serve as columns of the test tables. The macro specializes a global template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// The token of the stored login, expected as the Authorization header wherever a call is not
// handed a token of its own.
const QByteArray sampleToken = BackendFixture::storedToken;
// The shift binds before the bitwise or, which gives 4294967296 + 3 = 4294967299. An id cut to 32
// bits would come out as 3 and so be noticed.
constexpr qint64 largeId = qint64(1) << 32 | 3;
// These key lists are compared in order with the body as sent, so a changed order fails just as a
// missing key does.
const QStringList storeKeys{"id",      "name", "storeName", "retailChainName",
                            "country", "city", "zipCode",   "address"};
const QStringList placeKeys{"id", "name", "country", "city", "zipCode", "address"};
const QStringList userKeys{"id",        "userName",        "userRoleId",     "permissions",
                           "password",  "storeId",         "retailChainId",  "regionId",
                           "storeName", "retailChainName", "confirmPassword"};
// Split at the blanks and compared as a list, so the order of the words counts. Each literal but
// the last needs its closing blank, or two permissions would run together.
const QString allPermissions =
    "regions.screen.lockToggle retailChains.screen.lockToggle dashboard.screen.lockToggle "
    "users.screen.lockToggle systemSettings.screen.lockToggle recipe.screen.lockToggle "
    "category.screen.lockToggle menuTransfer.screen.lockToggle regions.screen.view "
    "retailChains.screen.view dashboard.screen.view users.screen.view";

// Id 0 marks a record not stored yet; the write test replaces it with the id from the answer.
Store newStore() {
    return Store{.id = 0,
                 .name = "FreshMart Altona",
                 .country = "Germany",
                 .city = "Hamburg",
                 .zipCode = "22765",
                 .address = "Ottenser Hauptstraße 1"};
}

// Used both as the body of an update and as the record looked for in the list read afterwards, so
// the two name fields are filled in as the list is expected to show them.
Store existingStore() {
    return Store{.id = 1,
                 .name = "FreshMart Hamburg Centre",
                 .storeName = "Hamburg Centre",
                 .retailChainName = "FreshMart",
                 .country = "Germany",
                 .city = "Hamburg",
                 .zipCode = "20095",
                 .address = "Spitalerstraße 5"};
}

// Serves the delete operation, whose request carries nothing of the record but its id, in the path
// /Stores/3.
Store thirdStore() {
    return Store{.id = 3, .name = "BakeHouse Schwabing"};
}

Region newRegion() {
    return Region{.id = 0,
                  .name = "West",
                  .country = "Germany",
                  .city = "Cologne",
                  .zipCode = "50667",
                  .address = "Domkloster 4"};
}

Region existingRegion() {
    return Region{.id = 2,
                  .name = "South-East",
                  .country = "Germany",
                  .city = "Munich",
                  .zipCode = "80331",
                  .address = "Marienplatz 8"};
}

RetailChain newRetailChain() {
    return RetailChain{.id = 0,
                       .name = "CornerShop",
                       .country = "Austria",
                       .city = "Vienna",
                       .zipCode = "1010",
                       .address = "Graben 1"};
}

RetailChain existingRetailChain() {
    return RetailChain{.id = 2,
                       .name = "BakeHouse Süd",
                       .country = "Germany",
                       .city = "Munich",
                       .zipCode = "80333",
                       .address = "Brienner Straße 20"};
}

// The password holds a plus, a blank, an ampersand and a hash, which change their meaning in form
// or address encoding. The account test logs in with the same text afterwards and so proves that
// it arrives unaltered.
User newUser() {
    return User{.id = 0,
                .userName = "maria",
                .userRoleId = 2,
                .permissions = "",
                .password = "pa+ss w&rd#1",
                .userRole = Role{.id = 2, .name = "Store manager"},
                .storeId = 1,
                .retailChainId = 1,
                .regionId = 1};
}

// Has no password, so an update with this record must still send the password keys; userKeys
// demands them.
User existingUser() {
    return User{.id = 2,
                .userName = "store",
                .userRoleId = 2,
                .permissions = "recipe.screen.lockToggle",
                .storeId = 1,
                .retailChainId = 1};
}

// Fills Operation by position, so the arguments must follow the order of its fields. The query is
// fixed as empty, and checkRequest therefore expects an address without a query for everything
// built here.
Operation op(QString name, Call call, QByteArray method, QString path,
             std::optional<QByteArray> authorization, QStringList bodyKeys, FailureRule rule,
             bool listPayload = false) {
    return Operation{
        std::move(name), std::move(call),          std::move(method),   std::move(path),
        QByteArray(),    std::move(authorization), std::move(bodyKeys), rule,
        listPayload};
}

// Each row has to succeed on the demo data, because checkRequest demands success before it looks
// at the request. The repositories are built when a call runs and not when this list is made, so
// building the list sends nothing.
QList<Operation> requestOperations() {
    using R = FailureRule;
    // The login row expects no Authorization header at all, and the user list expects the token
    // passed to it; the other rows expect the stored one.
    return {
        op("login", REPOSITORY_CALL(UserRepository, login("admin", "admin")), "POST",
           "/Users/login", std::nullopt, {"username", "password"}, R::Status200),
        op("users getAll", REPOSITORY_CALL(UserRepository, getAll("given token")), "GET", "/Users",
           "given token", {}, R::Wrapped, true),
        op("users createOne", REPOSITORY_CALL(UserRepository, createOne(newUser())), "POST",
           "/Users", sampleToken, userKeys, R::Status200),
        op("users updateOne", REPOSITORY_CALL(UserRepository, updateOne(existingUser())), "PUT",
           "/Users", sampleToken, userKeys, R::Status200),
        op("users deleteOne", REPOSITORY_CALL(UserRepository, deleteOne(existingUser())), "DELETE",
           "/Users/2", sampleToken, {}, R::Wrapped),
        op("stores getAll", REPOSITORY_CALL(StoreRepository, getAll()), "GET", "/Stores",
           sampleToken, {}, R::Wrapped, true),
        op("stores createOne", REPOSITORY_CALL(StoreRepository, createOne(newStore())), "POST",
           "/Stores", sampleToken, storeKeys, R::Status200),
        op("stores updateOne", REPOSITORY_CALL(StoreRepository, updateOne(existingStore())), "PUT",
           "/Stores", sampleToken, storeKeys, R::Status200),
        op("stores deleteOne", REPOSITORY_CALL(StoreRepository, deleteOne(thirdStore())), "DELETE",
           "/Stores/3", sampleToken, {}, R::Wrapped),
        op("regions getAll", REPOSITORY_CALL(RegionRepository, getAll()), "GET", "/Region",
           sampleToken, {}, R::Wrapped, true),
        op("regions createOne", REPOSITORY_CALL(RegionRepository, createOne(newRegion())), "POST",
           "/Region", sampleToken, placeKeys, R::Status200),
        op("regions updateOne", REPOSITORY_CALL(RegionRepository, updateOne(existingRegion())),
           "PUT", "/Region", sampleToken, placeKeys, R::Status200),
        op("regions deleteOne", REPOSITORY_CALL(RegionRepository, deleteOne(existingRegion())),
           "DELETE", "/Region/2", sampleToken, {}, R::Wrapped),
        op("retail chains getAll", REPOSITORY_CALL(RetailChainRepository, getAll()), "GET",
           "/RetailChain", sampleToken, {}, R::Wrapped, true),
        op("retail chains createOne",
           REPOSITORY_CALL(RetailChainRepository, createOne(newRetailChain())), "POST",
           "/RetailChain", sampleToken, placeKeys, R::Status200),
        op("retail chains updateOne",
           REPOSITORY_CALL(RetailChainRepository, updateOne(existingRetailChain())), "PUT",
           "/RetailChain", sampleToken, placeKeys, R::Status200),
        op("retail chains deleteOne",
           REPOSITORY_CALL(RetailChainRepository, deleteOne(existingRetailChain())), "DELETE",
           "/RetailChain/2", sampleToken, {}, R::Wrapped),
        op("roles getAll", REPOSITORY_CALL(RolesRepository, getAll()), "GET", "/UserRoles",
           sampleToken, {}, R::Wrapped, true),
        op("events createOne",
           REPOSITORY_CALL(UserEventRepository, createOne(UserEvent::sendRecipesStarted(1))),
           "POST", "/Events", sampleToken, {"eventType", "ovenId", "id"}, R::Wrapped),
        op("dashboard getAll", REPOSITORY_CALL(DashboardExportRepository, getAll()), "GET",
           "/Events/export", sampleToken, {}, R::Wrapped, true),
    };
}

// The admin login is added for failures only. It sends its two ids as a query, here
// regionId=1&retailChainId=1, which the empty query set by op() would not match in the request
// check; the failure check does not compare the query.
QList<Operation> failureOperations() {
    return requestOperations() +
           QList<Operation>{
               op("loginAdmin",
                  REPOSITORY_CALL(UserRepository, loginAdmin("admin", "admin", 1, 1, "token")),
                  "POST", "/Users/adminlogin", "token", {"username", "password"},
                  FailureRule::Status200OwnText)};
}

// The repository is a local that outlives the wait, so the coroutine never runs on a destroyed
// object.
DataRepositoryResult<AuthenticatedUser> login(const QString& username, const QString& password) {
    UserRepository repository;
    return QCoro::waitFor(repository.login(username, password));
}

// The ids are optional because an absent one must be left out of the query; the authorization is
// handed over and not read from the stored login.
DataRepositoryResult<AuthenticatedUser> loginAdmin(std::optional<qint64> regionId,
                                                   std::optional<qint64> retailChainId,
                                                   const QString& authorization,
                                                   const QString& password = "admin") {
    UserRepository repository;
    return QCoro::waitFor(
        repository.loginAdmin("admin", password, regionId, retailChainId, authorization));
}

// Serves repositories whose getAll needs no argument. A temporary may be passed: it lives until
// the caller's full expression ends, which is after the wait has returned.
template <typename Repository>
auto listOf(Repository&& repository) {
    return QCoro::waitFor(repository.getAll());
}

// Returns a copy, so the caller may change it without touching the table. An unknown name gives an
// operation whose call is empty, and running that would throw, so the name must match a row
// exactly.
Operation operationNamed(const QString& name) {
    for (const Operation& operation : requestOperations()) {
        if (operation.name == name)
            return operation;
    }
    return {};
}

// Gives six texts for a store, two more than the overload for regions and retail chains;
// readsMissingPlaceTextsAsDashes relies on these counts.
QStringList placeTexts(const Store& store) {
    return {store.storeName, store.retailChainName, store.country,
            store.city,      store.zipCode,         store.address};
}

template <typename Kind>
QStringList placeTexts(const OrganisationUnit<Kind>& unit) {
    return {unit.country, unit.city, unit.zipCode, unit.address};
}

// A failed or empty read is returned as a single text, which the caller's check for six or four
// texts rejects, so there is no access to a first record that does not exist.
template <typename Repository>
QStringList firstPlaceTexts() {
    const auto read = listOf(Repository());
    if (!read.isSuccess() || read.data->isEmpty())
        return {read.message.value_or("nothing read")};
    return placeTexts(read.data->first());
}

// Create, update and delete, each seen by the next list read.
template <typename Repository, typename Record>
void checkWritesReachTheBackend(Record created, const Record& updated) {
    // Each read goes through a new repository, so a record can be found only if the write got past
    // the object that made it.
    const auto contains = [](const Record& record) {
        return listOf(Repository()).data->contains(record);
    };
    Repository creator;
    const auto stored = QCoro::waitFor(creator.createOne(created));
    QVERIFY2(stored.isSuccess(), qPrintable(stored.message.value_or("")));
    // Needs the success check before it, since a failed create has no record to look into.
    QVERIFY(stored.data->id > 0);
    // The id is the one value the caller cannot know. Once it is taken over, the whole stored
    // record can be compared with the one sent, which is why created is passed by value.
    created.id = stored.data->id;
    QCOMPARE(*stored.data, created);
    QVERIFY(contains(created));

    // The updated record must carry an id that the demo data already holds; the answer and the
    // next list both have to show it as sent.
    Repository updater;
    QCOMPARE(QCoro::waitFor(updater.updateOne(updated)).data, std::optional<Record>(updated));
    QVERIFY(contains(updated));

    // The record created first must survive the delete, which shows that the id in the address
    // selects one record and leaves the other alone.
    Repository deleter;
    QVERIFY(QCoro::waitFor(deleter.deleteOne(updated)).isSuccess());
    QVERIFY(!contains(updated));
    QVERIFY(contains(created));
}
} // namespace

class TestOrganisationRepositories : public RepositoryTestCase {
    Q_OBJECT

protected:
    // The leading colons reach the free function of the same name; without them the override would
    // call itself without end.
    QList<Operation> requestOperations() const override { return ::requestOperations(); }
    QList<Operation> failureOperations() const override { return ::failureOperations(); }

private slots:
    // Blanks separate one by one, so two in a row enclose an empty entry and outer ones add empty
    // entries at the ends. An empty text is the exception: it gives no entries, where a plain
    // QString::split would give one empty entry.
    void splitsThePermissions_data() {
        QTest::addColumn<QJsonValue>("permissions"); // undefined: the key is absent
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one blank") << QJsonValue("a b") << QStringList{"a", "b"};
        QTest::newRow("two blanks") << QJsonValue("a  b") << QStringList{"a", "", "b"};
        QTest::newRow("outer blanks") << QJsonValue(" a ") << QStringList{"", "a", ""};
        QTest::newRow("one text") << QJsonValue("users.screen.view")
                                  << QStringList{"users.screen.view"};
        QTest::newRow("empty") << QJsonValue("") << QStringList{};
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QStringList{};
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QStringList{};
    }
    void splitsThePermissions() {
        QFETCH(QJsonValue, permissions);
        QFETCH(QStringList, expected);
        // The answer also carries region 9, while the user expected below names no region.
        QJsonObject answer{
            {"token", "jwt+/="}, {"storeId", 5}, {"retailChainId", 2}, {"regionId", 9}};
        if (!permissions.isUndefined())
            answer.insert("permissions", permissions);
        // Must be in place before the login runs, or the demo data would answer instead.
        backend().script("POST", "/Users/login", FakeResponse::json(200, answer));

        const auto result = login("anna", "pw");
        QVERIFY2(result.isSuccess(), qPrintable(result.message.value_or("")));
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE(*result.data, (AuthenticatedUser{.username = "anna",
                                                  .token = "jwt+/=",
                                                  .permissions = expected,
                                                  .storeId = 5,
                                                  .retailChainId = 2}));
    }

    // The message column holds the start of the expected error text, so a row may name just the
    // general sentence, or go on to the type and key at fault.
    void readsTheLoginAnswer_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("message"); // empty: success
        QTest::addColumn<qint64>("storeId");  // read on success only
        // Sends the text byte for byte, so numbers reach the reader in the form written here.
        const auto json = [](const char* text) {
            return FakeResponse::raw(200, text, "application/json");
        };
        // The fraction is dropped and not rounded: 5.9 gives 5, not 6.
        QTest::newRow("numbers truncate") << json(R"({"token":"t","storeId":5.9})") << "" << 5ll;
        // 9999999999 is more than 4294967295, the largest unsigned 32-bit number, so a narrower
        // type on the way would change it.
        QTest::newRow("store beyond 32 bits")
            << json(R"({"token":"t","storeId":9999999999})") << "" << 9999999999ll;
        QTest::newRow("no token")
            << json(R"({"permissions":"a"})")
            << "The answer of the back-end could not be read: LoginAnswer: \"token\"" << 0ll;
        QTest::newRow("token a number")
            << json(R"({"token":7})") << "The answer of the back-end could not be read" << 0ll;
        QTest::newRow("store a text")
            << json(R"({"token":"t","storeId":"5"})")
            << "The answer of the back-end could not be read: LoginAnswer: \"storeId\"" << 0ll;
        // 1e19 is above 9223372036854775807, the largest qint64. It has to be refused, because
        // converting it would not give a usable id.
        QTest::newRow("store beyond 64 bits")
            << json(R"({"token":"t","storeId":1e19})")
            << "The answer of the back-end could not be read: LoginAnswer: \"storeId\"" << 0ll;
        QTest::newRow("permissions a list")
            << json(R"({"token":"t","permissions":["a"]})")
            << "The answer of the back-end could not be read: LoginAnswer: \"permissions\"" << 0ll;
        QTest::newRow("a list") << json("[]") << "The answer of the back-end could not be read"
                                << 0ll;
        QTest::newRow("no body") << FakeResponse::empty(200)
                                 << "The answer of the back-end could not be read" << 0ll;
        QTest::newRow("text body") << FakeResponse::raw(200, "token")
                                   << "The answer of the back-end could not be read" << 0ll;
        // For a refused login the text of the back-end replaces the client's own, provided that it
        // is a non-empty string; the rows with an empty, numeric or absent message fall back to
        // the client's text.
        QTest::newRow("401 with message")
            << FakeResponse::json(401, QJsonObject{{"message", "INVALIDCREDENTIALS"}})
            << "INVALIDCREDENTIALS" << 0ll;
        // The direction override and the escape character each become U+FFFD, while the printable
        // rest, such as [2J, stays. A text from the back-end thus cannot reorder or steer the
        // place where it is shown.
        QTest::newRow("401 with a message holding controls")
            << FakeResponse::json(
                   401, QJsonObject{{"message", QString::fromUtf8("\u202ESLAITNEDER\u001b[2J")}})
            << QString::fromUtf8("\uFFFDSLAITNEDER\uFFFD[2J") << 0ll;
        QTest::newRow("401 with empty message")
            << FakeResponse::json(401, QJsonObject{{"message", ""}}) << "HttpError [bad response]"
            << 0ll;
        QTest::newRow("401 with numeric message")
            << FakeResponse::json(401, QJsonObject{{"message", 7}}) << "HttpError [bad response]"
            << 0ll;
        QTest::newRow("401 without body")
            << FakeResponse::empty(401) << "HttpError [bad response]" << 0ll;
        // Five million characters must be cut to the maximum length. The expected start is one
        // shorter than that, which leaves the last position open, and the slot checks the upper
        // bound separately.
        QTest::newRow("401 with a message of megabytes")
            << FakeResponse::json(401, QJsonObject{{"message", QString(5000000, 'm')}})
            << QString(maximumErrorTextLength - 1, 'm') << 0ll;
        // The token is later sent as a header value, so the same sentence is expected for each
        // token that does not fit one.
        const QString refused = "The answer of the back-end could not be read: LoginAnswer: "
                                "\"token\" must be visible ASCII characters, with blanks or "
                                "tabs only between them";
        const auto withToken = [](const QString& token) {
            return FakeResponse::json(200, QJsonObject{{"token", token}, {"storeId", 5}});
        };
        // A header value: visible ASCII, with blanks and tabs between, not at either end.
        QTest::newRow("token with a blank") << withToken("Bearer a+b/c T1") << "" << 5ll;
        QTest::newRow("token with a tab") << withToken("t\tu") << "" << 5ll;
        QTest::newRow("token with blanks and tabs in a row") << withToken("t \t  u") << "" << 5ll;
        QTest::newRow("token of one character") << withToken("t") << "" << 5ll;
        // A line end inside a header value would begin a new header line, here X-Injected, so such
        // a token must not be accepted.
        QTest::newRow("token with CR LF") << withToken("t\r\nX-Injected: yes") << refused << 0ll;
        QTest::newRow("token with LF") << withToken("t\nu") << refused << 0ll;
        // The length is given because the text would otherwise end at the NUL and the row would
        // test a plain t.
        QTest::newRow("token with NUL")
            << withToken(QString::fromLatin1("t\0u", 3)) << refused << 0ll;
        // A hex escape takes in as many hex digits as follow. The letter u is not one, so the
        // character is 0x1f; an a or f in its place would be drawn into the escape.
        QTest::newRow("token with a control character") << withToken("t\x1fu") << refused << 0ll;
        QTest::newRow("token with a vertical tab") << withToken("t\vu") << refused << 0ll;
        QTest::newRow("token beyond ASCII")
            << withToken(QString::fromUtf8("t\u00e9")) << refused << 0ll;
        // The non-breaking space looks like a blank but is U+00A0, beyond ASCII, and so must not
        // pass as one.
        QTest::newRow("token with a non-breaking space")
            << withToken(QString::fromUtf8("t\u00a0u")) << refused << 0ll;
        QTest::newRow("token with DEL") << withToken("t\x7f") << refused << 0ll;
        QTest::newRow("token with a leading blank") << withToken(" t") << refused << 0ll;
        QTest::newRow("token with a trailing blank") << withToken("t ") << refused << 0ll;
        QTest::newRow("token with a leading tab") << withToken("\tt") << refused << 0ll;
        QTest::newRow("token with a trailing tab") << withToken("t\t") << refused << 0ll;
        QTest::newRow("token of blanks only") << withToken("  ") << refused << 0ll;
        QTest::newRow("empty token") << withToken("") << refused << 0ll;
        // Runs from 0x21 to 0x7e, which makes 94 characters, among them the quote and the
        // backslash that JSON has to escape. The token must come back with both intact.
        QString everyVisible;
        for (char c = '!'; c <= '~'; ++c)
            everyVisible += QLatin1Char(c);
        QTest::newRow("token of every visible character") << withToken(everyVisible) << "" << 5ll;
    }
    void readsTheLoginAnswer() {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, message);
        QFETCH(qint64, storeId);
        backend().script("POST", "/Users/login", answer);
        const auto result = login("anna", "pw");
        QCOMPARE(result.isSuccess(), message.isEmpty());
        QCOMPARE(result.data.has_value(), message.isEmpty());
        // Holds for failures as well: a login reports its error as text alone, without the
        // response or the error body.
        QVERIFY(!result.response && !result.errorBody);
        if (message.isEmpty()) {
            // The id is compared only on success, so the zeros in the failing rows are mere
            // fillers.
            QCOMPARE(result.data->storeId, std::optional(storeId));
            // Reads the token from the scripted body with Qt's own parser, so the expected value
            // does not depend on the reader under test.
            QCOMPARE(result.data->token,
                     QJsonDocument::fromJson(answer.body).object().value("token").toString());
            // The checks below dereference the message, which is there for a failure only.
            return;
        }
        // Prints at most 400 characters when it fails, since the message of one row is cut from
        // megabytes.
        QVERIFY2(result.message->startsWith(message), qPrintable(result.message->left(400)));
        QVERIFY(result.message->size() <= maximumErrorTextLength);
    }

    // Unlike the scripted logins, these accounts come from the demo data. The admin belongs to no
    // store or chain, so both ids must be absent and not zero.
    void logsInTheDemoUsers_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<std::optional<qint64>>("storeId");
        QTest::addColumn<std::optional<qint64>>("retailChainId");
        QTest::newRow("admin") << "admin"
                               << "admin" << allPermissions.split(' ') << std::optional<qint64>()
                               << std::optional<qint64>();
        QTest::newRow("store") << "store"
                               << "store"
                               << QStringList{"recipe.screen.lockToggle",
                                              "category.screen.lockToggle",
                                              "menuTransfer.screen.lockToggle",
                                              "systemSettings.screen.lockToggle"}
                               << std::optional<qint64>(1) << std::optional<qint64>(1);
    }
    void logsInTheDemoUsers() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QStringList, permissions);
        QFETCH(std::optional<qint64>, storeId);
        QFETCH(std::optional<qint64>, retailChainId);
        const auto result = login(username, password);
        QVERIFY2(result.isSuccess(), qPrintable(result.message.value_or("")));
        QCOMPARE(result.data->username, username);
        QCOMPARE(result.data->permissions, permissions);
        QCOMPARE(result.data->storeId, storeId);
        QCOMPARE(result.data->retailChainId, retailChainId);
        QVERIFY(!result.data->regionId && !result.data->localId);
        // The demo back-end chooses the token, so all that can be asked of it is that there is
        // one.
        QVERIFY(!result.data->token.isEmpty());
        // The same user with one letter added to the password must be refused, which shows that
        // the password is really compared; the message is the back-end's own code.
        QCOMPARE(login(username, password + "x").message,
                 std::optional<QString>("INVALIDCREDENTIALS"));
    }

    // An id that is not given leaves out its whole parameter, and the region comes first when both
    // are sent. With neither, the query is empty.
    void sendsTheScopeOfTheAdminLogin_data() {
        QTest::addColumn<std::optional<qint64>>("regionId");
        QTest::addColumn<std::optional<qint64>>("retailChainId");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("region") << std::optional<qint64>(3) << std::optional<qint64>()
                                << QByteArray("regionId=3");
        QTest::newRow("retail chain")
            << std::optional<qint64>() << std::optional<qint64>(7) << QByteArray("retailChainId=7");
        QTest::newRow("both") << std::optional<qint64>(3) << std::optional<qint64>(7)
                              << QByteArray("regionId=3&retailChainId=7");
        QTest::newRow("neither") << std::optional<qint64>() << std::optional<qint64>()
                                 << QByteArray();
        // Written out as digits, 4294967299 and 4294967300, so that a cut to 32 bits, giving 3 and
        // 4, fails.
        QTest::newRow("ids beyond 32 bits")
            << std::optional(largeId) << std::optional(largeId + 1)
            << QByteArray("regionId=4294967299&retailChainId=4294967300");
    }
    void sendsTheScopeOfTheAdminLogin() {
        QFETCH(std::optional<qint64>, regionId);
        QFETCH(std::optional<qint64>, retailChainId);
        QFETCH(QByteArray, query);
        // The script is matched by method and path alone, so one answer serves all rows whatever
        // their query.
        backend().script(
            "POST", "/Users/adminlogin",
            FakeResponse::json(200, QJsonObject{{"token", "scoped"}, {"retailChainId", 7}}));
        const auto result = loginAdmin(regionId, retailChainId, "current token");
        QVERIFY2(result.isSuccess(), qPrintable(result.message.value_or("")));
        QCOMPARE(result.data->token, QString("scoped"));
        // Chain 7 comes from the answer and is expected in the rows that ask for no chain as well.
        QCOMPARE(result.data->retailChainId, std::optional<qint64>(7));

        const auto received = backend().requestsTo("POST", "/Users/adminlogin");
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().rawQuery, query);
        QCOMPARE(received.first().header("Authorization"), QByteArray("current token"));
        // Compares the exact bytes: the ids travel in the query only, and the body holds the two
        // login fields in this order.
        QCOMPARE(received.first().body, QByteArray(R"({"username":"admin","password":"admin"})"));
    }

    // An empty message stands for success. Region 9 is refused by the demo data, and so is a
    // request without a session token.
    void scopesTheDemoAdmin_data() {
        QTest::addColumn<std::optional<qint64>>("regionId");
        QTest::addColumn<std::optional<qint64>>("retailChainId");
        QTest::addColumn<bool>("withSessionToken");
        QTest::addColumn<QString>("message");
        QTest::newRow("region") << std::optional<qint64>(1) << std::optional<qint64>() << true
                                << "";
        QTest::newRow("region and chain")
            << std::optional<qint64>(1) << std::optional<qint64>(2) << true << "";
        QTest::newRow("unknown region") << std::optional<qint64>(9) << std::optional<qint64>()
                                        << true << "HttpError [bad response]";
        QTest::newRow("not logged in") << std::optional<qint64>(1) << std::optional<qint64>()
                                       << false << "HttpError [bad response]";
    }
    void scopesTheDemoAdmin() {
        QFETCH(std::optional<qint64>, regionId);
        QFETCH(std::optional<qint64>, retailChainId);
        QFETCH(bool, withSessionToken);
        QFETCH(QString, message);
        // Takes a real token from a plain login first, because the demo back-end ties the admin
        // login to a session. Without one the header value is empty.
        const QString token = withSessionToken ? login("admin", "admin").data->token : "";
        const auto result = loginAdmin(regionId, retailChainId, token);
        QVERIFY(message.isEmpty() ? result.isSuccess() : result.message->startsWith(message));
        if (result.isSuccess()) {
            // The chain comes back as it was asked for, so it stays absent when only a region was
            // named.
            QCOMPARE(result.data->retailChainId, retailChainId);
            QCOMPARE(result.data->permissions, allPermissions.split(' '));
            // The scoped login must hand out a new token and not repeat the one it was authorized
            // with.
            QVERIFY(result.data->token != token);
        }
    }

    // Covers creating and updating, each with and without a password, since both use the same body
    // with every key present.
    void writesTheUserBody_data() {
        QTest::addColumn<bool>("update");
        QTest::addColumn<std::optional<QString>>("password");
        QTest::newRow("create with password") << false << std::optional<QString>("s3cret");
        QTest::newRow("create without password") << false << std::optional<QString>();
        QTest::newRow("update with password") << true << std::optional<QString>("s3cret");
        QTest::newRow("update without password") << true << std::optional<QString>();
    }
    void writesTheUserBody() {
        QFETCH(bool, update);
        QFETCH(std::optional<QString>, password);
        const QByteArray method = update ? "PUT" : "POST";
        // Any readable user will do as the answer, as this slot is about the body sent.
        backend().script(method, "/Users",
                         FakeResponse::json(200, newUser().toJson().toJsonObject()));
        User user = newUser();
        user.password = password;
        UserRepository repository;
        // Only the chosen branch is evaluated, so a single request is sent; the repository
        // outlives the wait.
        const auto result =
            QCoro::waitFor(update ? repository.updateOne(user) : repository.createOne(user));
        QVERIFY(result.isSuccess());

        const QByteArray body = backend().requestsTo(method, "/Users").first().body;
        QCOMPARE(topLevelKeys(body), userKeys);
        const QJsonObject sent = QJsonDocument::fromJson(body).object();
        // A missing password is sent as JSON null under its key, and the key is not left out. The
        // confirmation always repeats the password.
        const QJsonValue expected = password ? QJsonValue(*password) : QJsonValue(QJsonValue::Null);
        QCOMPARE(sent.value("password"), expected);
        QCOMPARE(sent.value("confirmPassword"), expected);
        QCOMPARE(sent.value("userName"), QJsonValue("maria"));
    }

    // Without a stored login the user calls send an empty header, while the store and role calls
    // send a fixed text. An empty value is not the same as no header, which checkRequest tells
    // apart.
    void authorizesWithoutStoredLogin_data() {
        QTest::addColumn<Operation>("operation");
        // Works on a copy, so only the expected header differs from the row in the request table.
        const auto without = [](Operation operation, QByteArray header) {
            operation.authorization = header;
            return operation;
        };
        QTest::newRow("user delete") << without(operationNamed("users deleteOne"), "");
        QTest::newRow("user create") << without(operationNamed("users createOne"), "");
        QTest::newRow("store delete")
            << without(operationNamed("stores deleteOne"), "NOT AUTHENTICATED");
        QTest::newRow("roles") << without(operationNamed("roles getAll"), "NOT AUTHENTICATED");
    }
    void authorizesWithoutStoredLogin() {
        QFETCH(Operation, operation);
        // The login has to be gone before the call runs. The call builds its own repository, so
        // none can have read the token earlier.
        QVERIFY(world().database().clearAuthenticatedUsers().ok());
        checkRequest(world(), operation);
    }

    // Two rows for each of the three resources: once with the keys left out, once with them
    // present but null. Both must read alike.
    void readsMissingPlaceTextsAsDashes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("missing"); // undefined: keys absent, else their value
        for (const char* path : {"/Stores", "/Region", "/RetailChain"}) {
            QTest::addRow("%s, absent", path) << path << QJsonValue(QJsonValue::Undefined);
            QTest::addRow("%s, null", path) << path << QJsonValue(QJsonValue::Null);
        }
    }
    void readsMissingPlaceTextsAsDashes() {
        QFETCH(QString, path);
        QFETCH(QJsonValue, missing);
        QJsonObject record{{"id", 4}, {"name", "Bare"}};
        // All six keys go into every record, so regions and retail chains also receive two keys
        // meant for stores and must read their own four regardless.
        for (const char* key :
             {"storeName", "retailChainName", "country", "city", "zipCode", "address"}) {
            if (!missing.isUndefined())
                record.insert(key, missing);
        }
        backend().script("GET", path, FakeResponse::json(200, QJsonArray{record}));

        const QStringList texts = path == "/Stores"   ? firstPlaceTexts<StoreRepository>()
                                  : path == "/Region" ? firstPlaceTexts<RegionRepository>()
                                                      : firstPlaceTexts<RetailChainRepository>();
        // The count goes first, because the next check builds its expected list from the size
        // found and would take any number of dashes.
        QCOMPARE(texts.size(), path == "/Stores" ? 6 : 4);
        QCOMPARE(texts, QStringList(texts.size(), "-"));
    }

    // Whether the text reader takes a list or leaves it to the document reading, the stores
    // and the error texts come out as that reading gives them.
    void readsStoreListsAsTheDocumentReadingDoes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected"); // the stores as "id name", or the error text
        // The unknown key holds an object with a list inside, so skipping it means finding the end
        // of a nested value; the id comes after it.
        QTest::newRow("keys in any order, an unknown one")
            << QByteArray(R"([{"id":1,"name":"A"},{"name":"B","legacy":{"x":[1]},"id":2}])")
            << "1 A, 2 B";
        // The later value wins, and its fraction is dropped: 2.5 gives 2.
        QTest::newRow("a key twice") << QByteArray(R"([{"id":1,"name":"A","id":2.5}])") << "2 A";
        // Standard JSON wants a digit before the decimal point, but Qt's parser does not insist on
        // it. The list must therefore still be read.
        QTest::newRow("a number only Qt takes")
            << QByteArray(R"([{"id":1,"name":"A","x":.5}])") << "1 A";
        // Positions count from zero, so [1] is the second store. One bad record fails the whole
        // list, and the good first store is not delivered.
        QTest::newRow("a store without name")
            << QByteArray(R"([{"id":1,"name":"A"},{"id":2}])")
            << R"(The answer of the back-end could not be read: [1]: Store: "name" is missing)";
        // The missing comma is an error although nobody needs the value of x. The text starts with
        // HttpError because the body declared as JSON does not decode, so no record is read at
        // all.
        QTest::newRow("broken under an unknown key")
            << QByteArray(R"([{"id":1,"name":"A","x":[1 2]}])")
            << "HttpError [invalid answer]: The answer declared as JSON does not decode: "
               "missing value separator";
    }

    void readsStoreListsAsTheDocumentReadingDoes() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        backend().script("GET", "/Stores", FakeResponse::raw(200, answer, "application/json"));
        const auto read = listOf(StoreRepository());
        QStringList stores;
        // A failed read may come without a list, so the loop falls back to an empty one.
        for (const Store& store : read.data.value_or(QList<Store>()))
            stores.append(QString::number(store.id) + ' ' + store.name);
        // The message is dereferenced only when the read failed; otherwise the stores are joined,
        // as in "1 A, 2 B".
        QCOMPARE(read.isSuccess() ? stores.join(", ") : *read.message, expected);
    }

    // A dash that stands for a missing text is sent back as an ordinary text. The two store-only
    // names are not set here and must arrive as dashes too.
    void writesDashesBack() {
        Store store{.id = 0, .name = "Bare"};
        store.country = store.city = store.zipCode = store.address = "-";
        StoreRepository repository;
        const auto result = QCoro::waitFor(repository.createOne(store));
        QVERIFY(result.isSuccess());
        const QJsonObject sent =
            QJsonDocument::fromJson(backend().requestsTo("POST", "/Stores").first().body).object();
        for (const char* key :
             {"storeName", "retailChainName", "country", "city", "zipCode", "address"})
            QCOMPARE(sent.value(key), QJsonValue("-"));
        QCOMPARE(result.data->country, QString("-"));
    }

    // The reason goes from the outside in: the position in the list, the type, then the key. For
    // example, [1]: Store: "name" points at the second store.
    void failsOnAnswersThatDoNotFit_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("region id a text")
            << REPOSITORY_CALL(RegionRepository, getAll()) << "/Region"
            << QByteArray(R"([{"id":"1","name":"North"}])") << "[0]: Region: \"id\"";
        QTest::newRow("second store without name")
            << REPOSITORY_CALL(StoreRepository, getAll()) << "/Stores"
            << QByteArray(R"([{"id":1,"name":"A"},{"id":2}])") << "[1]: Store: \"name\"";
        QTest::newRow("roles an object")
            << REPOSITORY_CALL(RolesRepository, getAll()) << "/UserRoles"
            << QByteArray(R"({"id":1})") << "expected a JSON array";
        // One wrong nested value is enough: userRole has to be an object here, and a text fails
        // the user that holds it.
        QTest::newRow("user role of the wrong kind")
            << REPOSITORY_CALL(UserRepository, getAll("")) << "/Users"
            << QByteArray(R"([{"id":1,"userName":"a","userRoleId":1,"userRole":"admin"}])")
            << "[0]: User: \"userRole\"";
        QTest::newRow("dashboard date not a date")
            << REPOSITORY_CALL(DashboardExportRepository, getAll()) << "/Events/export"
            << QByteArray(R"([{"lastErrorTransferDate":"yesterday"}])") << "[0]: DashboardExport";
        // A create reads its answer as well, so a 200 whose body lacks a required key still counts
        // as a failure.
        QTest::newRow("event without type")
            << REPOSITORY_CALL(UserEventRepository, createOne(UserEvent::sendSettingsError(2)))
            << "/Events" << QByteArray(R"({"ovenId":2})") << "UserEvent: \"eventType\"";
        QTest::newRow("created store not an object")
            << REPOSITORY_CALL(StoreRepository, createOne(newStore())) << "/Stores"
            << QByteArray("[1]") << "expected a JSON object";
    }
    void failsOnAnswersThatDoNotFit() {
        QFETCH(Call, call);
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(QString, reason);
        // Scripted for both methods because the rows mix list reads with creates; the method a row
        // does not use stays idle.
        for (const QByteArray method : {"GET", "POST"})
            backend().script(method, path, FakeResponse::raw(200, answer, "application/json"));
        const CallSummary result = run(call);
        QVERIFY(!result.success);
        QVERIFY2(
            result.message.startsWith("The answer of the back-end could not be read: " + reason),
            qPrintable(result.message));
        // Zero for a failed list read and -1 for a create, which has no list; a positive size
        // would mean that part of a bad answer got through.
        QVERIFY(result.listSize <= 0);
        QVERIFY(!result.errorBody);
    }

    // For a list read, status 204 and a 200 without a body both mean no records. This differs from
    // the operations that accept only 200, where the failure table expects 204 to fail.
    void readsEmptyAnswersAsEmptyLists_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<FakeResponse>("answer");
        for (const auto& [label, answer] : QList<std::pair<const char*, FakeResponse>>{
                 {"no body", FakeResponse::empty(200)},
                 {"204", FakeResponse::empty(204)},
                 {"[]", FakeResponse::json(200, QJsonArray())}}) {
            QTest::addRow("regions, %s", label)
                << REPOSITORY_CALL(RegionRepository, getAll()) << "/Region" << answer;
            QTest::addRow("users, %s", label)
                << REPOSITORY_CALL(UserRepository, getAll("t")) << "/Users" << answer;
        }
    }
    void readsEmptyAnswersAsEmptyLists() {
        QFETCH(Call, call);
        QFETCH(QString, path);
        QFETCH(FakeResponse, answer);
        backend().script("GET", path, answer);
        const CallSummary result = run(call);
        QVERIFY(result.success);
        // Zero records, and not the -1 that a missing payload would leave.
        QCOMPARE(result.listSize, 0);
    }

    void sendsLargeIdsInTheAddress_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("resource");
        QTest::newRow("store") << REPOSITORY_CALL(StoreRepository, deleteOne(Store{.id = largeId}))
                               << "/Stores";
        QTest::newRow("region") << REPOSITORY_CALL(RegionRepository,
                                                   deleteOne(Region{.id = largeId}))
                                << "/Region";
        QTest::newRow("retail chain")
            << REPOSITORY_CALL(RetailChainRepository, deleteOne(RetailChain{.id = largeId}))
            << "/RetailChain";
        QTest::newRow("user") << REPOSITORY_CALL(UserRepository, deleteOne(User{.id = largeId}))
                              << "/Users";
    }
    void sendsLargeIdsInTheAddress() {
        QFETCH(Call, call);
        QFETCH(QString, resource);
        // The outcome is left aside on purpose: only the address matters, whether or not the
        // back-end knows the id.
        run(call);
        // Spelled out as digits and not derived from largeId, so a conversion error cannot slip
        // into both sides of the comparison.
        const QString path = resource + "/4294967299";
        QCOMPARE(backend().requestsTo("DELETE", path).size(), 1);
        // Counts all requests, so a further one to another address, such as a shortened id, would
        // show.
        QCOMPARE(backend().requests().size(), 1);
    }

    void writesReachTheBackend_data() {
        QTest::addColumn<QString>("resource");
        QTest::newRow("stores") << "stores";
        QTest::newRow("regions") << "regions";
        QTest::newRow("retail chains") << "retail chains";
    }
    // The repository type is a template argument and cannot be a table value, so the row carries a
    // name that is mapped to it here. Any other name falls to the retail chains.
    void writesReachTheBackend() {
        QFETCH(QString, resource);
        if (resource == "stores")
            checkWritesReachTheBackend<StoreRepository>(newStore(), existingStore());
        else if (resource == "regions")
            checkWritesReachTheBackend<RegionRepository>(newRegion(), existingRegion());
        else
            checkWritesReachTheBackend<RetailChainRepository>(newRetailChain(),
                                                              existingRetailChain());
    }

    // One account goes through create, login, update, delete and a refused duplicate. The steps
    // build on each other and must keep this order; each write uses a new repository, so the
    // account is carried by the back-end alone.
    void keepsUserAccountsOnTheBackend() {
        UserRepository creator;
        const auto created = QCoro::waitFor(creator.createOne(newUser()));
        QVERIFY2(created.isSuccess(), qPrintable(created.message.value_or("")));
        QCOMPARE(created.data->id, qint64(5)); // after the four demo accounts
        QCOMPARE(created.data->userRole,
                 std::optional<Role>(Role{.id = 2, .name = "Store manager"}));
        // The back-end does not return the password, though the create sent one.
        QCOMPARE(created.data->password, std::optional<QString>());
        QVERIFY(login("maria", "pa+ss w&rd#1").isSuccess());

        // Starting from the answer gives the copy its id and no password, so the update below
        // sends null for it. The login after it shows that the stored password was kept.
        User renamed = *created.data;
        renamed.storeId = 2;
        UserRepository updater;
        QVERIFY(QCoro::waitFor(updater.updateOne(renamed)).isSuccess());
        QVERIFY2(login("maria", "pa+ss w&rd#1").isSuccess(), "a write without password keeps it");
        UserRepository lister;
        const auto users = QCoro::waitFor(lister.getAll("t"));
        // The new account is expected at the end of the list. The update sent store 2, and the
        // name read back now belongs to that store.
        QCOMPARE(users.data->last().storeName, std::optional<QString>("Munich Station"));

        UserRepository deleter;
        QVERIFY(QCoro::waitFor(deleter.deleteOne(renamed)).isSuccess());
        QCOMPARE(login("maria", "pa+ss w&rd#1").message,
                 std::optional<QString>("INVALIDCREDENTIALS"));
        // A user name may exist once only; the message is the back-end's own code, passed through
        // unchanged.
        UserRepository duplicate;
        User taken = newUser();
        taken.userName = "admin";
        QCOMPARE(QCoro::waitFor(duplicate.createOne(taken)).message,
                 std::optional<QString>("INVALIDDATA"));
    }

    void countsEventsInTheStatistics() {
        // Returns copies of the two values, since the rows they come from are gone when the lambda
        // ends.
        const auto attemptsOf = [] {
            const auto rows = listOf(DashboardExportRepository());
            return std::pair(rows.data->first().numberOfAttempts,
                             rows.data->first().lastSuccessfulTransferDate);
        };
        // Read before the events are sent, because the demo data already holds figures and only
        // the difference can be checked.
        const auto [attempts, lastSuccess] = attemptsOf();
        for (const UserEvent& event :
             {UserEvent::sendRecipesStarted(1), UserEvent::sendRecipesSuccess(1)}) {
            UserEventRepository repository;
            const auto stored = QCoro::waitFor(repository.createOne(event));
            QVERIFY(stored.isSuccess());
            QVERIFY(stored.data->id.has_value());
            QCOMPARE(stored.data->eventType, event.eventType);
        }
        const auto [attemptsAfter, lastSuccessAfter] = attemptsOf();
        // Two events raise the count by one, so a start and its success together make one attempt.
        QCOMPARE(*attemptsAfter, *attempts + 1);
        // The comparison is strict: the success must move the date forward and not leave the old
        // one standing.
        QVERIFY(lastSuccessAfter->dateTime > lastSuccess->dateTime);
    }

    // Collects the log, both error messages and the text form of a logged-in user, then searches
    // them for the passwords and tokens that went through the calls.
    void keepsSecretsOutOfLogsAndTexts() {
        const QString password = "Geh31m+&#pass";
        // Only the admin login is scripted; the two plain logins are answered from the demo data,
        // one refused and one accepted.
        backend().script(
            "POST", "/Users/adminlogin",
            FakeResponse::json(401, QJsonObject{{"message", "UNAUTHORIZED"}, {"detail", "no"}}));
        QString texts;
        {
            // Must exist before the first login, or that login's log lines would be missed.
            LogCapture log;
            const auto failed = login("admin", password);
            const auto scoped = loginAdmin(1, 1, sampleToken, password);
            const auto ok = login("admin", "admin");
            texts = log.everything().join('\n') + *failed.message + *scoped.message +
                    ok.data->toString();
            // With nothing captured, the searches below would pass without having looked at any
            // log line.
            QVERIFY(!log.entries().isEmpty());
            // Stands inside the block because the result that holds the token ends with it; texts
            // is declared outside and outlives the capture.
            QVERIFY(!texts.contains(ok.data->token));
        }
        QVERIFY(!texts.contains(password));
        QVERIFY(!texts.contains(QString::fromLatin1(sampleToken)));
        // The text form of a user still holding its password must leave it out as well.
        QVERIFY(!newUser().toString().contains(*newUser().password));
    }
};

// Runs the slots under a QCoreApplication, which gives the waiting helpers an event loop without
// needing a display. The moc include below is needed because the class with Q_OBJECT is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestOrganisationRepositories)
#include "tst_organisation_repositories.moc"
