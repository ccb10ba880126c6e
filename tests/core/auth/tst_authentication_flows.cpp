/*
 * Exercises the flows that wipe one user's traces before the next one logs in: resetting the
 * holders of an AppScope, clearing the stored choices, and the whole log-out. The tests fill real
 * holders and the database through the fake backend, run a flow to its end with QCoro::waitFor,
 * and then compare holder states, the stored record and the requests the backend received. Data
 * has to be loaded before a flow runs, or its reset could not be told from doing nothing.
 */
#include "tst_authentication_flows.h"

#include "auth_test_support.h"
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/users/cubit/user_cubit.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace auth_test;

// QTest::addColumn and QFETCH need a metatype for the column type.
Q_DECLARE_METATYPE(std::optional<AppDataIsar>)

namespace {
// Order in which the flow is expected to reach the holders. The reset test below expects the same
// relative order for its four holders, so a change here has to be made there too.
const QStringList resetOrder{"RecipeCubit",       "CategoryCubit",    "MenuTransferCubit",
                             "OvenCubit",         "UserCubit",        "DashboardCubit",
                             "StoreCubit",        "RetailChainCubit", "SystemSettingsCubit",
                             "OvenSettingsCubit", "RegionsCubit"};

// Passes on the value alone; an error from reading the database is not reported here.
std::optional<AppDataIsar> appData(const LocalDatabase& database) {
    return database.firstAppData().value;
}
} // namespace

void TestAuthenticationFlows::clearEditableStateCreatesHoldersInOrder() {
    AppScope scope;

    // No holder is asked for before this call, so the list compared below shows the order in which
    // the flow itself reaches for them.
    AuthenticationFlows::clearEditableState(scope);

    QCOMPARE(scope.createdHolders(), resetOrder);
}

void TestAuthenticationFlows::clearEditableStateResetsUsedHoldersRegionsLast() {
    QVERIFY(world().storeLogin());
    AppScope scope;
    QVERIFY(QCoro::waitFor(scope.ovenCubit()->getOvens(1)));
    QCoro::waitFor(scope.retailChainCubit()->getAll());
    QCoro::waitFor(scope.regionsCubit()->getAll());
    QCoro::waitFor(scope.storeCubit()->getStores());
    // An empty list here would let the comparisons with default states pass without a reset.
    QVERIFY(!scope.ovenCubit()->state().ovens.isEmpty());
    QVERIFY(!scope.retailChainCubit()->state().retailChains.isEmpty());
    QVERIFY(!scope.regionsCubit()->state().regions.isEmpty());
    QVERIFY(!scope.storeCubit()->state().stores.isEmpty());
    QStringList resets;
    // Connected after the loads, so the list records just the changes made by the flow. The
    // holders are named here in a different order from the expected one, which shows that the
    // order comes from the flow and not from connecting. A holder that emitted twice would appear
    // twice and fail the comparison.
    for (CubitBase* holder : std::initializer_list<CubitBase*>{
             scope.ovenCubit(), scope.retailChainCubit(), scope.regionsCubit(), scope.storeCubit()})
        connect(holder, &CubitBase::stateChanged, this, [&resets, holder] {
            resets.append(QString::fromLatin1(holder->metaObject()->className()));
        });

    AuthenticationFlows::clearEditableState(scope);

    QCOMPARE(resets, (QStringList{"OvenCubit", "StoreCubit", "RetailChainCubit", "RegionsCubit"}));
    QCOMPARE(scope.ovenCubit()->state(), OvenCubitState{});
    QCOMPARE(scope.retailChainCubit()->state(), RetailChainState{});
    QCOMPARE(scope.regionsCubit()->state(), RegionsState{});
    // One user's stores are not left for the next.
    QCOMPARE(scope.storeCubit()->state(), StoreCubitState{});
}

void TestAuthenticationFlows::clearDatabaseForgetsOnlyTheChoices_data() {
    QTest::addColumn<std::optional<AppDataIsar>>("stored");
    QTest::addColumn<std::optional<AppDataIsar>>("expected");

    // The accepted terms survive while the three choices go. The record is stored without an id
    // and is expected back with id 1.
    QTest::newRow("choices made, terms accepted")
        << std::optional(AppDataIsar{.isTnCAccepted = true,
                                     .selectedRegionId = 1,
                                     .selectedRetailChainId = 2,
                                     .selectedStoreId = 3})
        << std::optional(AppDataIsar{.id = 1, .isTnCAccepted = true});
    QTest::newRow("terms not accepted")
        << std::optional(AppDataIsar{.selectedStoreId = 3}) << std::optional(AppDataIsar{.id = 1});
    // Clearing must not create a record where there was none.
    QTest::newRow("no record") << std::optional<AppDataIsar>() << std::optional<AppDataIsar>();
}

void TestAuthenticationFlows::clearDatabaseForgetsOnlyTheChoices() {
    QFETCH(std::optional<AppDataIsar>, stored);
    QFETCH(std::optional<AppDataIsar>, expected);
    if (stored)
        QVERIFY(world().database().putAppData(*stored).ok());

    const Outcome<void> cleared = QCoro::waitFor(AuthenticationFlows::clearDatabase());

    QVERIFY2(cleared.ok(), qPrintable(cleared.error));
    QCOMPARE(appData(world().database()), expected);
}

// The screen navigates to the login once the log-out completes.
void TestAuthenticationFlows::logOutCompletesWhenEverythingIsCleared() {
    LocalDatabase& database = world().database();
    // All three choices are set, so that the comparison after the log-out shows each of them gone
    // and the accepted terms kept.
    QVERIFY(database
                .putAppData(AppDataIsar{.isTnCAccepted = true,
                                        .selectedRegionId = 1,
                                        .selectedRetailChainId = 1,
                                        .selectedStoreId = 1})
                .ok());
    AppScope scope;
    QVERIFY(logIn(*scope.authCubit(), "store"));
    QCoro::waitFor(scope.regionsCubit()->getAll());
    QVERIFY(QCoro::waitFor(scope.ovenCubit()->getOvens(1)));
    QCoro::waitFor(scope.ovenSettingsCubit()->getSettings(1));
    QVERIFY(scope.ovenSettingsCubit()->state().ovenSettings);

    // The checks follow without running the event loop again, so the holders, the database and the
    // login must all be cleared by the time this task completes.
    QVERIFY(QCoro::waitFor(AuthenticationFlows::logOut(scope)));

    QCOMPARE(storedUserCount(database), 0);
    QCOMPARE(appData(database), (AppDataIsar{.id = 1, .isTnCAccepted = true}));
    QCOMPARE(scope.authCubit()->state().user, std::nullopt);
    QCOMPARE(scope.ovenCubit()->state(), OvenCubitState{});
    // The next user must not see, upload or export the previous user's oven settings.
    QCOMPARE(scope.ovenSettingsCubit()->state(), OvenSettingsCubitState{});
    QCOMPARE(scope.regionsCubit()->state(), RegionsState{});
}

void TestAuthenticationFlows::logOutLeavesNoTokenForTheNextUser() {
    FakeBackend& backend = world().backend();
    // A write answered without the stored record makes the holder fetch the list again.
    backend.script("POST", "/Users", FakeResponse::empty(200));
    const User added{.userName = "nina.new", .userRoleId = 1, .password = "secret1"};
    AppScope scope;
    UserCubit& users = *scope.userCubit();
    const QByteArray first = logIn(*scope.authCubit(), "admin")->token.toUtf8();
    // Hands the first token to the users holder, which uses it again for its own reloads. That
    // remembered copy is what the log-out has to drop.
    QVERIFY(QCoro::waitFor(users.getUsers(QString::fromUtf8(first))));
    QCoro::waitFor(AuthenticationFlows::logOut(scope));
    // Marks where the next user's requests begin, so the first user's legitimate ones are left out
    // of the loop at the end.
    const qsizetype afterLogout = backend.requests().size();

    // Before the next user's own list: the reload has no token to send.
    const QByteArray second = logIn(*scope.authCubit(), "store")->token.toUtf8();
    QVERIFY(QCoro::waitFor(users.createOne(added)));
    QList<FakeRequest> reloads = backend.requestsTo("GET", "/Users");
    // One from getUsers and one from the reload after createOne. The same pair for the second user
    // makes four below.
    QCOMPARE(reloads.size(), 2);
    // The header is sent but empty. Checking its presence separately tells this from a request
    // without the header.
    QVERIFY(reloads.last().hasHeader("Authorization"));
    QCOMPARE(reloads.last().header("Authorization"), QByteArray());

    QVERIFY(QCoro::waitFor(users.getUsers(QString::fromUtf8(second))));
    QVERIFY(QCoro::waitFor(users.createOne(added)));
    reloads = backend.requestsTo("GET", "/Users");
    QCOMPARE(reloads.size(), 4);
    QCOMPARE(reloads.last().header("Authorization"), second);
    // Covers the second login and everything after it. An empty value is accepted, because the
    // reload before the second getUsers has no token; the first user's token is not.
    for (const FakeRequest& request : backend.requests().mid(afterLogout)) {
        const QByteArray sent = request.header("Authorization");
        QVERIFY2(sent.isEmpty() || sent == second,
                 qPrintable(request.method + ' ' + request.path.toUtf8() + ": " + sent));
    }
}
