/*
 * Tests login, re-login with a narrower scope, user update, logout and restoring a login, against
 * a fake back-end and a local database. A typical test prepares answers or records, runs one cubit
 * call to its end with QCoro::waitFor, and then compares the returned value, the cubit's state and
 * the stored record, often with the requests sent as well. The re-login and the update work on a
 * stored login, so their tests log in first and remove the record when they want the failure.
 */
#include "tst_auth_cubit.h"

#include "../data/log_capture.h"
#include "auth_test_support.h"
#include "backend_fixture.h"
#include "core/data/repositories/region_repository/region_repository.h"
#include "core/features/auth/cubit/auth_cubit.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace auth_test;

// addColumn and QFETCH carry values as QVariant, which needs these types declared as metatypes.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<AuthenticatedUser>)

namespace {

// Reaches the end of login with an answer the repository does not produce today.
class FinishingAuthCubit : public AuthCubit {
public:
    using AuthCubit::finishLogin;
};

// Reduces logged states to their loading flags. Comparing with {true, false} demands one loading
// state followed by one finished state; an additional emission makes the list longer and fails the
// test.
QList<bool> loadingFlags(const QList<AuthCubitState>& states) {
    QList<bool> flags;
    for (const AuthCubitState& state : states)
        flags.append(state.isLoading);
    return flags;
}

// A login complete enough to be restored: token, store and retail chain are all set. It has no
// localId, so a test has to fill that in before comparing it with a user read from the database.
AuthenticatedUser restorable() {
    return AuthenticatedUser{.username = "store",
                             .token = "t0k3n",
                             .permissions = {"recipe.screen.lockToggle"},
                             .storeId = 1,
                             .retailChainId = 1,
                             .regionId = 1};
}

} // namespace

namespace {
// The admin's login, or the re-login for region 1; true when it took the user.
// See CODING_STYLE.md, "GCC 12 and co_await".
QCoro::Task<bool> takesTheLogin(AuthCubit& auth, bool narrowed) {
    // loginAdmin answers with an Outcome and login with an optional; both are brought down to one
    // bool so that the caller can treat the two alike.
    if (narrowed) {
        QCoro::Task<Outcome<AuthenticatedUser>> relogin =
            auth.loginAdmin("admin", "admin", 1, std::nullopt);
        const Outcome<AuthenticatedUser> outcome = co_await std::move(relogin);
        co_return outcome.ok();
    }
    QCoro::Task<std::optional<AuthenticatedUser>> login = auth.login("admin", "admin");
    const std::optional<AuthenticatedUser> user = co_await std::move(login);
    co_return user.has_value();
}
} // namespace

// One account is bound to a store and a chain, the other to neither, so both set and null ids are
// followed into the database and back.
void TestAuthCubit::loginStoresTheOnlyLoginRecord_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<std::optional<qint64>>("storeId");
    QTest::addColumn<std::optional<qint64>>("retailChainId");
    // Depends on the accounts the fake back-end is seeded with: changing their permissions means
    // changing 4 or 12 here.
    QTest::addColumn<int>("permissionCount");

    QTest::newRow("store user") << "store" << std::optional<qint64>(1) << std::optional<qint64>(1)
                                << 4;
    QTest::newRow("organisation admin")
        << "admin" << std::optional<qint64>() << std::optional<qint64>() << 12;
}

void TestAuthCubit::loginStoresTheOnlyLoginRecord() {
    QFETCH(QString, account);
    QFETCH(std::optional<qint64>, storeId);
    QFETCH(std::optional<qint64>, retailChainId);
    QFETCH(int, permissionCount);
    // A login left behind by an earlier run must not stay beside the new one.
    QVERIFY(world().storeLogin("left.behind"));
    AuthCubit auth;
    // Has to be created before the login, because it records only states emitted after it is
    // connected.
    StateLog log(auth);

    const std::optional<AuthenticatedUser> user = logIn(auth, account);

    QVERIFY(user);
    QCOMPARE(user->username, account);
    QVERIFY(user->token.startsWith("demo."));
    QCOMPARE(user->storeId, storeId);
    QCOMPARE(user->retailChainId, retailChainId);
    QCOMPARE(user->regionId, std::nullopt);
    QCOMPARE(user->permissions.size(), permissionCount);
    QCOMPARE(auth.state().user, user);
    QCOMPARE(auth.state().errorMessage, std::nullopt);
    QCOMPARE(loadingFlags(log.states()), (QList<bool>{true, false}));

    QCOMPARE(storedUserCount(world().database()), 1);
    const std::optional<AuthenticatedUser> stored = storedUser(world().database());
    QVERIFY(stored);
    QCOMPARE(stored->token, user->token);
    QCOMPARE(stored->username, account);
    QCOMPARE(stored->permissions, user->permissions);
    QCOMPARE(stored->storeId, storeId);
    QCOMPARE(stored->retailChainId, retailChainId);
    const auto record = world().database().firstAuthenticatedUser();
    // storedUser above gave the token back intact, yet the raw record must not contain it in
    // readable form.
    QVERIFY(!record.value->token->contains(user->token));

    const QList<FakeRequest> logins = backend().requestsTo("POST", "/Users/login");
    QCOMPARE(logins.size(), 1);
    // The login request carries no token, although a stored login was present beforehand.
    QVERIFY(!logins.first().hasHeader("Authorization"));
}

void TestAuthCubit::failedLoginKeepsTheErrorCode_data() {
    QTest::addColumn<bool>("scripted");
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("exact"); // else error is a part of the stored text

    // Puts the code into the message field of the body. The rows built with it expect exactly that
    // code as the error text, without the status or other wording.
    const auto code = [](int status, const char* message) {
        return FakeResponse::json(status, QJsonObject{{"message", message}});
    };
    // Not scripted: the fake back-end itself refuses this password, and the default FakeResponse
    // only fills the column.
    QTest::newRow("wrong password") << false << FakeResponse() << "nope"
                                    << "INVALIDCREDENTIALS" << true;
    QTest::newRow("locked for a while") << true << code(401, "TIMEOUT") << "store"
                                        << "TIMEOUT" << true;
    QTest::newRow("unknown account") << true << code(404, "NODATAFOUND") << "store"
                                     << "NODATAFOUND" << true;
    QTest::newRow("unknown account, other spelling")
        << true << code(404, "NO_DATA_FOUND") << "store"
        << "NO_DATA_FOUND" << true;
    // With no body there is no code to show, so the text has to mention the status instead.
    QTest::newRow("refused without body") << true << FakeResponse::empty(500) << "store"
                                          << "500" << false;
    // Status 200 alone is no login: a body without a token ends as an error that names the token.
    QTest::newRow("answer without token")
        << true << FakeResponse::json(200, QJsonObject{{"storeId", 1}}) << "store"
        << "token" << false;
    // Even with a token in the body, 201 is treated as a failure, so accepting the whole 2xx range
    // would break this row.
    QTest::newRow("created instead of ok")
        << true << FakeResponse::json(201, QJsonObject{{"token", "t"}}) << "store"
        << "201" << false;
}

// Whatever the cause, a failed login must end with no user, loading finished and nothing stored;
// the rows differ only in the error text.
void TestAuthCubit::failedLoginKeepsTheErrorCode() {
    QFETCH(bool, scripted);
    QFETCH(FakeResponse, answer);
    QFETCH(QString, password);
    QFETCH(QString, error);
    QFETCH(bool, exact);
    if (scripted)
        backend().script("POST", "/Users/login", answer);
    AuthCubit auth;

    const auto user = QCoro::waitFor(auth.login("store", password));

    QCOMPARE(user, std::nullopt);
    QCOMPARE(auth.state().user, std::nullopt);
    QCOMPARE(auth.state().isLoading, false);
    const std::optional<QString> stored = auth.state().errorMessage;
    QVERIFY(stored);
    if (exact)
        QCOMPARE(*stored, error);
    else
        QVERIFY2(stored->contains(error), qPrintable(*stored));
    QCOMPARE(storedUserCount(world().database()), 0);
}

void TestAuthCubit::answerWithoutUserIsUserIsNull() {
    FinishingAuthCubit auth;

    // A default-constructed result holds no user, and finishLogin must turn that into a fixed
    // error code instead of ending without any explanation.
    QCOMPARE(auth.finishLogin(DataRepositoryResult<AuthenticatedUser>{}), std::nullopt);

    QCOMPARE(auth.state().errorMessage, QString("USER_IS_NULL"));
    QCOMPARE(auth.state().user, std::nullopt);
    QCOMPARE(storedUserCount(world().database()), 0);
}

void TestAuthCubit::loginNamesWhyTheTokenCannotBeKept() {
    const QString keyFile = world().tokenKeyFile();
    // A folder in the place of the key file makes protecting the token fail. The back-end still
    // accepts the password, so the login breaks only at the storing step.
    QVERIFY(QDir().mkpath(keyFile));
    AuthCubit auth;

    QCOMPARE(QCoro::waitFor(auth.login("store", "store")), std::nullopt);

    QCOMPARE(auth.state().errorMessage,
             "The login token could not be protected for storing: The token key file " + keyFile +
                 " is a folder");
    // A user whose token cannot be stored does not become current either, so state and database
    // stay in agreement.
    QCOMPARE(auth.state().user, std::nullopt);
    QCOMPARE(storedUserCount(world().database()), 0);
}

void TestAuthCubit::successfulLoginKeepsTheEarlierError() {
    AuthCubit auth;
    QCOMPARE(QCoro::waitFor(auth.login("store", "wrong")), std::nullopt);

    QVERIFY(logIn(auth, "store"));

    // Success does not clear errorMessage. Whether a login worked has to be read from the user,
    // not from a missing error.
    QCOMPARE(auth.state().errorMessage, QString("INVALIDCREDENTIALS"));
    QVERIFY(auth.state().user);
}

void TestAuthCubit::noSecretReachesTheLog() {
    // The demo accounts use their name as password, and a name may turn up in a log for other
    // reasons. An account with a distinct password makes a match unambiguous.
    const QString password = QStringLiteral("Pa55-w0rd!");
    QJsonArray users = backend().collection("Users");
    users.append(QJsonObject{{"id", 3},
                             {"userName", "chef"},
                             {"userRoleId", 1},
                             {"permissions", "regions.screen.lockToggle"},
                             {"password", password},
                             {"storeId", QJsonValue::Null},
                             {"retailChainId", QJsonValue::Null},
                             {"regionId", QJsonValue::Null}});
    backend().setCollection("Users", users);
    AuthCubit auth;
    // Starts before the first call, so that the refused login, the accepted one and the re-login
    // are all covered.
    const LogCapture log;

    QCOMPARE(QCoro::waitFor(auth.login("chef", "wr0ng-Pa55")), std::nullopt);
    const auto first = QCoro::waitFor(auth.login("chef", password));
    QVERIFY(first);
    const auto scoped = QCoro::waitFor(auth.loginAdmin("chef", password, 1, std::nullopt));
    QVERIFY2(scoped.ok(), qPrintable(scoped.error));

    // The rejected password and the token from the re-login count as secrets too, so four texts
    // are searched for in each entry.
    for (const QString& entry : log.everything()) {
        for (const QString& secret :
             {password, QString("wr0ng-Pa55"), first->token, scoped.value->token})
            QVERIFY2(!entry.contains(secret), qPrintable(entry));
    }
}

// Tokens that trimming or collapsing white space would damage: the last one, with a blank, a tab
// and two blanks in a row, would shrink to "a b" if runs were simplified.
void TestAuthCubit::tokenTravelsByteForByte_data() {
    QTest::addColumn<QString>("token");
    QTest::newRow("blank inside") << "Bearer a+b/c T1";
    QTest::newRow("tab inside") << "Bearer\ta+b/c";
    QTest::newRow("blanks and tabs in a row") << "a \t  b";
}

// Blanks and tabs inside the token are the back-end's: every later request carries them.
void TestAuthCubit::tokenTravelsByteForByte() {
    QFETCH(QString, token);
    FakeBackend& backend = world().backend();
    backend.script(
        "POST", "/Users/login",
        FakeResponse::json(200, QJsonObject{{"token", token},
                                            {"storeId", 1},
                                            {"retailChainId", 1},
                                            {"permissions", "regions.screen.lockToggle"}}));
    // The re-login needs some token in its answer to succeed. Its value does not matter here; what
    // counts is the header of the request that fetched it.
    backend.script("POST", "/Users/adminlogin",
                   FakeResponse::json(200, QJsonObject{{"token", "scoped"}}));
    AuthCubit auth;

    const std::optional<AuthenticatedUser> user = logIn(auth, "store");

    QVERIFY(user);
    QCOMPARE(user->token, token);
    QCOMPARE(storedUser(world().database())->token, token);
    // An ordinary repository call: it is not handed the token, yet has to send it unchanged.
    RegionRepository regions;
    QVERIFY(QCoro::waitFor(regions.getAll()).isSuccess());
    QVERIFY(QCoro::waitFor(auth.loginAdmin("store", "store", 1, std::nullopt)).ok());
    // The tokens are plain ASCII, so toLatin1 gives exactly the expected header bytes. A row with
    // characters outside Latin-1 would need another conversion.
    const QByteArray sent = token.toLatin1();
    QCOMPARE(backend.requestsTo("GET", "/Region").constFirst().header("Authorization"), sent);
    QCOMPARE(backend.requestsTo("POST", "/Users/adminlogin").constFirst().header("Authorization"),
             sent);
}

void TestAuthCubit::permissionsOfTheLoggedInUser_data() {
    QTest::addColumn<QString>("account"); // empty: nobody logged in
    QTest::addColumn<QString>("permission");
    QTest::addColumn<bool>("granted");

    QTest::newRow("admin unlocks regions") << "admin"
                                           << "regions.screen.lockToggle" << true;
    QTest::newRow("admin sees users") << "admin"
                                      << "users.screen.view" << true;
    QTest::newRow("store user cannot unlock regions") << "store"
                                                      << "regions.screen.lockToggle" << false;
    QTest::newRow("store user unlocks recipes") << "store"
                                                << "recipe.screen.lockToggle" << true;
    QTest::newRow("store user unlocks the store's ovens")
        << "store"
        << "systemSettings.screen.lockToggle" << true;
    // Permissions match as whole entries and by exact case: neither "Recipe" for "recipe" nor the
    // leading part of an entry grants anything.
    QTest::newRow("other case") << "store"
                                << "Recipe.screen.lockToggle" << false;
    QTest::newRow("part of an entry") << "store"
                                      << "recipe.screen" << false;
    QTest::newRow("nobody logged in") << ""
                                      << "recipe.screen.lockToggle" << false;
}

void TestAuthCubit::permissionsOfTheLoggedInUser() {
    QFETCH(QString, account);
    QFETCH(QString, permission);
    QFETCH(bool, granted);
    AuthCubit auth;
    if (!account.isEmpty())
        QVERIFY(logIn(auth, account));

    // Without a login the state has no user, and the answer must be a plain refusal.
    QCOMPARE(auth.state().verifyPermission(permission), granted);
}

void TestAuthCubit::loginAdminNarrowsTheScope_data() {
    QTest::addColumn<std::optional<qint64>>("regionId");
    QTest::addColumn<std::optional<qint64>>("retailChainId");
    QTest::addColumn<QByteArray>("query");

    // Gives the exact type of the columns, std::optional<qint64>, which a bare integer literal
    // would not have.
    const auto id = [](qint64 value) { return std::optional(value); };
    QTest::newRow("region step") << id(2) << std::optional<qint64>() << QByteArray("regionId=2");
    // When both ids are given, both go into the query, with the region first.
    QTest::newRow("retail chain step after a region")
        << id(1) << id(2) << QByteArray("regionId=1&retailChainId=2");
    QTest::newRow("retail chain step alone")
        << std::optional<qint64>() << id(2) << QByteArray("retailChainId=2");
    // Both ids exceed 2147483647, the largest signed 32-bit value. Passing 3000000000 through an
    // int would typically give -1294967296 and change the query.
    QTest::newRow("ids beyond 32 bits")
        << id(3000000000) << id(3000000001)
        << QByteArray("regionId=3000000000&retailChainId=3000000001");
}

void TestAuthCubit::loginAdminNarrowsTheScope() {
    QFETCH(std::optional<qint64>, regionId);
    QFETCH(std::optional<qint64>, retailChainId);
    QFETCH(QByteArray, query);
    FakeBackend& backend = world().backend();
    QJsonArray regions = backend.collection("Region");
    // The ids of the last row are added to the back-end's collections, with chain 3000000001
    // belonging to region 3000000000.
    regions.append(QJsonObject{{"id", 3000000000ll}, {"name", "Far North"}});
    backend.setCollection("Region", regions);
    QJsonArray chains = backend.collection("RetailChain");
    chains.append(QJsonObject{
        {"id", 3000000001ll}, {"name", "Polar Foods"}, {"regionIds", QJsonArray{3000000000ll}}});
    backend.setCollection("RetailChain", chains);
    AuthCubit auth;
    const std::optional<AuthenticatedUser> first = logIn(auth, "admin");
    QVERIFY(first);
    AuthenticatedUser withRegion = *first;
    // Region 1 is put into the state and the stored login first. Only then do the empty regionId
    // checks below show that the re-login replaced the old scope.
    withRegion.regionId = 1;
    QVERIFY(QCoro::waitFor(auth.updateUser(withRegion)).ok());
    // Kept to prove that the re-login overwrites this record instead of adding a new one.
    const qint64 recordId = *world().database().firstAuthenticatedUser().value->id;
    // Created after the login and the update, so it holds only the states of the re-login.
    StateLog log(auth);

    const Outcome<AuthenticatedUser> scoped =
        QCoro::waitFor(auth.loginAdmin("admin", "admin", regionId, retailChainId));

    QVERIFY2(scoped.ok(), qPrintable(scoped.error));
    const AuthenticatedUser& user = *scoped.value;
    QVERIFY(user.token != first->token);
    QCOMPARE(user.retailChainId, retailChainId);
    // Empty even in the rows that ask for a region: that id goes into the query but does not
    // appear in the resulting user, whereas the chain id does.
    QCOMPARE(user.regionId, std::nullopt);
    QCOMPARE(auth.state().user, user);
    QCOMPARE(auth.state().errorMessage, std::nullopt);
    QCOMPARE(loadingFlags(log.states()), (QList<bool>{true, false}));

    const QList<FakeRequest> calls = backend.requestsTo("POST", "/Users/adminlogin");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().rawQuery, query);
    // The re-login is authorised by the token of the first login, which its own answer then
    // replaces.
    QCOMPARE(calls.first().header("Authorization"), first->token.toUtf8());

    QCOMPARE(storedUserCount(world().database()), 1);
    const std::optional<AuthenticatedUser> stored = storedUser(world().database());
    QCOMPARE(stored->localId, recordId);
    QCOMPARE(stored->username, QString("admin"));
    QCOMPARE(stored->token, user.token);
    QCOMPARE(stored->permissions, user.permissions);
    QCOMPARE(stored->retailChainId, retailChainId);
    QCOMPARE(stored->storeId, std::nullopt);
    QCOMPARE(stored->regionId, std::nullopt);
}

void TestAuthCubit::refusedLoginAdminChangesNothing() {
    AuthCubit auth;
    QVERIFY(logIn(auth, "store"));
    const AuthCubitState before = auth.state();
    // Taking the raw record lets the comparison below cover the stored form of the token as well.
    const auto recordBefore = world().database().firstAuthenticatedUser().value;

    const Outcome<AuthenticatedUser> scoped =
        QCoro::waitFor(auth.loginAdmin("store", "wrong", 1, std::nullopt));

    QVERIFY(!scoped.ok());
    // The re-login reports the call's own text, not the back-end's code.
    QVERIFY2(scoped.error.contains("401"), qPrintable(scoped.error));
    // Only the caller learns of the refusal. Unlike a failed login, a failed re-login leaves
    // errorMessage untouched and keeps the current user.
    QCOMPARE(auth.state(), before);
    QCOMPARE(world().database().firstAuthenticatedUser().value, recordBefore);
}

void TestAuthCubit::loginAdminWithoutStoredLoginFails() {
    AuthCubit auth;
    QVERIFY(logIn(auth, "admin"));
    const AuthCubitState before = auth.state();
    // The admin is still current in the state while the record is gone, so the failure below shows
    // that the stored login decides, not the state.
    QVERIFY(world().database().clearAuthenticatedUsers().ok());

    const Outcome<AuthenticatedUser> scoped =
        QCoro::waitFor(auth.loginAdmin("admin", "admin", 1, std::nullopt));

    QCOMPARE(scoped.error, QString("Unauthenticated user cannot log in as admin"));
    QCOMPARE(auth.state(), before);
    QCOMPARE(storedUserCount(world().database()), 0);
}

void TestAuthCubit::updateUserRewritesTheStoredLogin() {
    AuthCubit auth;
    const std::optional<AuthenticatedUser> user = logIn(auth, "admin");
    QVERIFY(user);
    const qint64 recordId = *world().database().firstAuthenticatedUser().value->id;
    AuthenticatedUser inStore = *user;
    inStore.storeId = 2;
    StateLog log(auth);

    const Outcome<void> updated = QCoro::waitFor(auth.updateUser(inStore));

    QVERIFY2(updated.ok(), qPrintable(updated.error));
    QCOMPARE(auth.state().user, inStore);
    QCOMPARE(loadingFlags(log.states()), (QList<bool>{true, false}));
    QCOMPARE(storedUserCount(world().database()), 1);
    // The state takes the user exactly as passed in, while a user read back carries the id of its
    // record. The id is therefore set before the second comparison, which also shows that the
    // record was rewritten in place.
    AuthenticatedUser expected = inStore;
    expected.localId = recordId;
    QCOMPARE(storedUser(world().database()), expected);
}

void TestAuthCubit::updateUserWithoutStoredLoginFails() {
    AuthCubit auth;
    const std::optional<AuthenticatedUser> user = logIn(auth, "store");
    QVERIFY(user);
    QVERIFY(world().database().clearAuthenticatedUsers().ok());
    AuthenticatedUser inStore = *user;
    inStore.storeId = 2;

    const Outcome<void> updated = QCoro::waitFor(auth.updateUser(inStore));

    QCOMPARE(updated.error, QString("Unauthenticated user cannot be updated"));
    // The refused update must not leak into the state: the user stays without store 2, and no
    // record is created in place of the missing one.
    QCOMPARE(auth.state().user, user);
    QCOMPARE(auth.state().isLoading, false);
    QCOMPARE(storedUserCount(world().database()), 0);
}

void TestAuthCubit::logoutForgetsTheLogin() {
    AuthCubit auth;
    // Leaves an error text behind, to show below that logging out removes the user but keeps
    // errorMessage.
    QCOMPARE(QCoro::waitFor(auth.login("store", "wrong")), std::nullopt);
    QVERIFY(logIn(auth, "store"));

    QCOMPARE(QCoro::waitFor(auth.logout()), true);

    QCOMPARE(auth.state().user, std::nullopt);
    QCOMPARE(auth.state().errorMessage, QString("INVALIDCREDENTIALS"));
    QCOMPARE(storedUserCount(world().database()), 0);
    QCOMPARE(world().database().storedToken(), std::nullopt);
}

// Either call can be overtaken: the row selects both the method that is started and the endpoint
// whose answer is delayed.
void TestAuthCubit::loginsOvertakenByALogOutAreDropped_data() {
    QTest::addColumn<QString>("call");
    QTest::newRow("re-login for a region") << "loginAdmin";
    QTest::newRow("login") << "login";
}

// Back on a login step logs out while the step's re-login may still be on its way: the form
// must not wait for it, and its late answer must neither make its user current nor write its
// token into the next user's stored login.
void TestAuthCubit::loginsOvertakenByALogOutAreDropped() {
    QFETCH(QString, call);
    FakeBackend& backend = world().backend();
    AuthCubit auth;
    QVERIFY(logIn(auth, "admin"));
    QJsonValue permissions;
    // Looks up the admin's seeded permissions so that the late answer is a complete, acceptable
    // login. It must be dropped for being late, not for being malformed.
    for (const QJsonValue& user : backend.collection("Users")) {
        if (user["userName"] == "admin")
            permissions = user["permissions"];
    }
    const QJsonObject answer{{"token", "demo.late"},
                             {"permissions", permissions},
                             {"storeId", 1},
                             {"retailChainId", 1},
                             {"regionId", 1}};
    const bool narrowed = call == "loginAdmin";
    // The delay has to outlast the logout and the next login; otherwise the answer would arrive
    // too early to be overtaken.
    backend.script("POST", narrowed ? "/Users/adminlogin" : "/Users/login",
                   FakeResponse::json(200, answer).withDelay(150));
    // Forgets the admin's login request, so that the count of 1 below can only mean the delayed
    // call.
    backend.clearRequests();
    // A QCoro task runs at once up to its first suspension, which is why isLoading can be checked
    // on the next line without running the event loop. The task holds auth only by reference, so
    // auth has to outlive it.
    QCoro::Task<bool> late = takesTheLogin(auth, narrowed);
    QVERIFY(auth.state().isLoading);
    // Waits until the request has reached the back-end. Logging out earlier would test a call that
    // was never sent.
    QTRY_COMPARE(backend.requests().size(), 1);

    QVERIFY(QCoro::waitFor(auth.logout()));
    // Logging out ends the loading state itself, although the delayed call is still unanswered.
    QVERIFY(!auth.state().isLoading);
    QCOMPARE(auth.state().user, std::nullopt);
    // The next user logs in before the late answer comes.
    backend.clearScripts();
    // With the scripts cleared, this login gets the back-end's ordinary answer instead of the
    // "demo.late" one.
    const std::optional<AuthenticatedUser> next = logIn(auth, "store");
    QVERIFY(next);
    // Runs the overtaken call to its end, and it must report that it took no user. The checks
    // below count only after this, once the late answer has had its chance to overwrite the store
    // user.
    QVERIFY(!QCoro::waitFor(std::move(late)));
    QCOMPARE(auth.state().user, next);
    QCOMPARE(auth.state().isLoading, false);
    QCOMPARE(storedUserCount(world().database()), 1);
    QCOMPARE(storedUser(world().database())->token, next->token);
}

void TestAuthCubit::logoutWithNothingStored() {
    AuthCubit auth;

    // Having nothing to delete still counts as success, so a caller need not check for a login
    // first.
    QCOMPARE(QCoro::waitFor(auth.logout()), true);

    QCOMPARE(auth.state(), AuthCubitState{});
    QCOMPARE(storedUserCount(world().database()), 0);
}

void TestAuthCubit::initializeAuthRestoresOnlyCompleteLogins_data() {
    QTest::addColumn<std::optional<AuthenticatedUser>>("stored");
    QTest::addColumn<bool>("damagedToken");
    QTest::addColumn<bool>("restored");

    // Store and retail chain are each required: the rows take one away at a time, so that neither
    // check can hide behind the other.
    AuthenticatedUser withoutChain = restorable();
    withoutChain.retailChainId.reset();
    AuthenticatedUser withoutStore = restorable();
    withoutStore.storeId.reset();

    QTest::newRow("complete") << std::optional(restorable()) << false << true;
    QTest::newRow("without retail chain") << std::optional(withoutChain) << false << false;
    QTest::newRow("without store") << std::optional(withoutStore) << false << false;
    QTest::newRow("token that does not unprotect") << std::optional(restorable()) << true << false;
    QTest::newRow("nothing stored") << std::optional<AuthenticatedUser>() << false << false;
}

void TestAuthCubit::initializeAuthRestoresOnlyCompleteLogins() {
    QFETCH(std::optional<AuthenticatedUser>, stored);
    QFETCH(bool, damagedToken);
    QFETCH(bool, restored);
    LocalDatabase& database = world().database();
    if (stored)
        QVERIFY(storeUser(database, *stored));
    if (damagedToken) {
        AuthenticatedUserIsar record = *database.firstAuthenticatedUser().value;
        // Only the token is spoiled; store and chain stay set, so a failure to restore can come
        // only from the token.
        record.token = QStringLiteral("AAAA");
        QVERIFY(database.putAuthenticatedUser(record).ok());
    }
    AuthCubit auth;
    StateLog log(auth);

    const std::optional<AuthenticatedUser> user = QCoro::waitFor(auth.initializeAuth());

    // Restoring works from the database alone, without asking the back-end.
    QVERIFY(backend().requests().isEmpty());
    if (!restored) {
        // An unusable login is deleted, not merely ignored, and nothing is emitted, not even a
        // loading state. An empty table ends the same way.
        QCOMPARE(user, std::nullopt);
        QVERIFY(log.states().isEmpty());
        QCOMPARE(storedUserCount(database), 0);
        return;
    }
    AuthenticatedUser expected = *stored;
    // The id was assigned on storing, so the expected user takes it from the record.
    expected.localId = database.firstAuthenticatedUser().value->id;
    QCOMPARE(user, expected);
    QCOMPARE(auth.state().user, expected);
    QCOMPARE(storedUserCount(database), 1);
}
