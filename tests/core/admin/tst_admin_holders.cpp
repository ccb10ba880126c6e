/*
 * Runs the state holders for regions, retail chains, users, stores and ovens against a fake
 * back-end, and checks both the requests they send and the state they keep. A typical test loads a
 * holder, changes the fake's collections or scripts an answer, waits for one call with
 * QCoro::waitFor and compares the state. Requests and scripts pile up in the fake, so a test
 * clears them where a new phase begins. Rules shared by several holders stand once in the
 * templates, and the tables pick the holder. The later tests start a call without waiting, to let
 * a reset or a newer call overtake it.
 */
#include "tst_admin_holders.h"

#include "backend_fixture.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/store/utils/dashboard_cells.h"
#include "core/features/users/cubit/user_cubit.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>

using HolderCheck = std::function<void(FakeBackend&)>;
// A table row can carry a whole check, so one test slot serves holders of different types.
Q_DECLARE_METATYPE(HolderCheck)
Q_DECLARE_METATYPE(FakeResponse)

namespace {

// Notes the loading flag at each stateChanged while run is going on. run has to wait for its call
// to end, since emissions after it are not recorded.
template <typename Holder>
QList<bool> loadingFlagsOf(Holder& holder, const std::function<void()>& run) {
    QList<bool> flags;
    const QMetaObject::Connection watching =
        QObject::connect(&holder, &CubitBase::stateChanged, &holder,
                         [&] { flags.append(holder.state().isLoading); });
    run();
    // The connected lambda refers to the local flags, so it must not outlive this function.
    QObject::disconnect(watching);
    return flags;
}

// Without a matching request the result is an empty object, so last() is not called on an empty
// list.
QJsonObject lastBody(FakeBackend& backend, const QByteArray& method, const QString& path) {
    const QList<FakeRequest> requests = backend.requestsTo(method, path);
    return requests.isEmpty() ? QJsonObject()
                              : QJsonDocument::fromJson(requests.last().body).object();
}

template <typename Unit>
QStringList namesOf(const QList<Unit>& units) {
    QStringList names;
    for (const Unit& unit : units)
        names.append(unit.name);
    return names;
}

// Create, update and delete of a region or retail chain list, each a success against the
// demo data, each emitting loading on and off around its call.
template <typename Holder, typename Record>
void checkWrites(FakeBackend& backend, const QString& path, QList<Record> (*listOf)(const Holder&),
                 const QStringList& demoNames) {
    // The steps build on each other: the record created here gets id 3, the first one is renamed,
    // and then that one is deleted.
    Holder holder;
    QVERIFY(QCoro::waitFor(holder.getAll()));
    QCOMPARE(namesOf(listOf(holder)), demoNames);

    Record added;
    added.name = "West";
    added.country = "Germany";
    added.city = "Cologne";
    added.zipCode = "50667";
    added.address = "Domkloster 4";
    bool created = false;
    // Three emissions, one with loading on and two with it off, so the flag rises and falls just
    // once.
    QCOMPARE(loadingFlagsOf(holder, [&] { created = QCoro::waitFor(holder.createOne(added)); }),
             (QList<bool>{true, false, false}));
    QVERIFY(created);
    // A new record goes out with id 0; the id is for the back-end to give.
    QCOMPARE(lastBody(backend, "POST", path).value("id").toInteger(), 0);
    QCOMPARE(namesOf(listOf(holder)), demoNames + QStringList{"West"});
    // The back-end's record, with the id it gave, not the one sent.
    QCOMPARE(listOf(holder).last().id, 3);

    Record renamed = listOf(holder).first();
    renamed.name = "North-East";
    QVERIFY(QCoro::waitFor(holder.updateOne(renamed)));
    // The changed record replaces the old one in its place, so the list keeps its order and its
    // size of 3.
    QCOMPARE(listOf(holder).first(), renamed);
    QCOMPARE(listOf(holder).size(), 3);

    QVERIFY(QCoro::waitFor(holder.removeOne(renamed)));
    // The first demo record has id 1, which is the id the path must end in.
    QCOMPARE(backend.requestsTo("DELETE", path + "/1").size(), 1);
    QCOMPARE(namesOf(listOf(holder)), (QStringList{demoNames.at(1), "West"}));
    QCOMPARE(holder.state().errorMessage, std::nullopt);
}

// The states name their lists differently, so the templates get a function that returns the right
// one.
QList<Region> regionsOf(const RegionsCubit& holder) {
    return holder.state().regions;
}
QList<RetailChain> chainsOf(const RetailChainCubit& holder) {
    return holder.state().retailChains;
}

// A taken name on create, an unknown id on update and delete: each refused with the list
// kept and the back-end's text as the error.
template <typename Holder, typename Record>
void checkRefusals(QList<Record> (*listOf)(const Holder&)) {
    Holder holder;
    QVERIFY(QCoro::waitFor(holder.getAll()));
    const QList<Record> before = listOf(holder);

    // With id 0 this is a new record that merely carries a name already in the list.
    Record taken = before.first();
    taken.id = 0;
    QVERIFY(!QCoro::waitFor(holder.createOne(taken)));
    QCOMPARE(holder.state().errorMessage, QString("INVALIDDATA"));
    QCOMPARE(listOf(holder), before);

    Record unknown = before.first();
    unknown.id = 99;
    QVERIFY(!QCoro::waitFor(holder.updateOne(unknown)));
    // The error of the refused create must not be left standing as that of the update.
    QVERIFY(holder.state().errorMessage != QString("INVALIDDATA"));
    QVERIFY(!QCoro::waitFor(holder.removeOne(unknown)));
    QCOMPARE(listOf(holder), before);
    // A refused call has to switch loading off as well.
    QCOMPARE(holder.state().isLoading, false);
}

Store store(qint64 id, const QString& name) {
    return Store{.id = id, .name = name, .country = "DE", .city = "Kiel"};
}

} // namespace

TestAdminHolders::TestAdminHolders()
    : BackendTestCase(Login::Stored) {}

// The names are those of the demo data, in the order the back-end lists them.
void TestAdminHolders::organisationUnitWrites_data() {
    QTest::addColumn<HolderCheck>("check");
    QTest::newRow("regions") << HolderCheck([](FakeBackend& backend) {
        checkWrites<RegionsCubit, Region>(backend, "/Region", &regionsOf, {"North", "South"});
    });
    QTest::newRow("retail chains") << HolderCheck([](FakeBackend& backend) {
        checkWrites<RetailChainCubit, RetailChain>(backend, "/RetailChain", &chainsOf,
                                                   {"FreshMart", "BakeHouse"});
    });
}

void TestAdminHolders::organisationUnitWrites() {
    QFETCH(HolderCheck, check);
    // A failing QVERIFY returns only from the helper, so code after this call would still run.
    check(backend());
}

void TestAdminHolders::organisationUnitRefusalKeepsTheList_data() {
    QTest::addColumn<HolderCheck>("check");
    // The fake refuses these calls by its own rules, so nothing is scripted and the parameter
    // stays unused.
    QTest::newRow("regions") << HolderCheck(
        [](FakeBackend&) { checkRefusals<RegionsCubit, Region>(&regionsOf); });
    QTest::newRow("retail chains") << HolderCheck(
        [](FakeBackend&) { checkRefusals<RetailChainCubit, RetailChain>(&chainsOf); });
}

void TestAdminHolders::organisationUnitRefusalKeepsTheList() {
    QFETCH(HolderCheck, check);
    check(backend());
}

// The answer reports success but has no body. The write still counts as done, and the holder
// fetches the list to learn the result.
void TestAdminHolders::writeAnsweredWithoutRecordReloadsTheList() {
    RegionsCubit holder;
    QVERIFY(QCoro::waitFor(holder.getAll()));
    backend().script("POST", "/Region", FakeResponse::empty(200));
    // Drops the GET of the first load, so that the one counted below is the reload.
    backend().clearRequests();

    QVERIFY(QCoro::waitFor(holder.createOne(Region{.name = "West"})));

    // No record with id 0 stands in for the one the back-end did not return.
    QCOMPARE(backend().requestsTo("GET", "/Region").size(), 1);
    // The scripted answer took the place of the fake's own handling, so "West" was not stored and
    // the reloaded list lacks it.
    QCOMPARE(namesOf(holder.state().regions), (QStringList{"North", "South"}));
}

void TestAdminHolders::toggleEditingFlipsOnlyTheLock() {
    RegionsCubit regions;
    QVERIFY(QCoro::waitFor(regions.getAll()));
    const RegionsState loaded = regions.state();
    regions.toggleEditing();
    QCOMPARE(regions.state().isEditingEnabled, true);
    QCOMPARE(regions.state().regions, loaded.regions);
    regions.toggleEditing();
    // Compares the whole state: toggling twice must leave no trace, in the list or elsewhere.
    QCOMPARE(regions.state(), loaded);

    UserCubit users;
    users.toggleEditing();
    QCOMPARE(users.state().isEditingEnabled, true);
    users.resetEditing();
    QCOMPARE(users.state(), UserState{});
}

// The text passed in is the entire header value, with no scheme put before it.
void TestAdminHolders::usersAreFetchedWithTheGivenAuthorization() {
    UserCubit holder;
    QVERIFY(QCoro::waitFor(holder.getUsers("user-token")));
    QVERIFY(QCoro::waitFor(holder.getUsers(QString())));

    const QList<FakeRequest> requests = backend().requestsTo("GET", "/Users");
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).header("Authorization"), QByteArray("user-token"));
    // A null text still sends the header, with an empty value; its presence is therefore checked
    // apart from its value.
    QVERIFY(requests.at(1).hasHeader("Authorization"));
    QCOMPARE(requests.at(1).header("Authorization"), QByteArray());
    QCOMPARE(holder.state().users.first().userName, QString("admin"));

    QVERIFY(QCoro::waitFor(holder.getRoles()));
    QCOMPARE(holder.state().roles.size(), 5);
}

void TestAdminHolders::usersAndTheirWritesCarryNoPassword() {
    FakeBackend& backend = world().backend();
    // A back-end that returns the stored hash with the account. Both the list and the answer to
    // the update carry it, as either could bring it into the state.
    const QJsonObject withHash{
        {"id", 7},           {"userName", "olga"},
        {"userRoleId", 1},   {"password", "$2b$10$storedhash"},
        {"permissions", ""}, {"userRole", QJsonObject{{"id", 1}, {"name", "A"}}}};
    backend.script("GET", "/Users", FakeResponse::json(200, QJsonArray{withHash}));
    backend.script("PUT", "/Users", FakeResponse::json(200, withHash));
    UserCubit holder;
    QVERIFY(QCoro::waitFor(holder.getUsers("t")));
    QCOMPARE(holder.state().users.first().password, std::nullopt);

    User edited = holder.state().users.first();
    // After the update neither the password just typed nor the hash in the answer may be in the
    // state.
    edited.password = "secret1";
    QVERIFY(QCoro::waitFor(holder.updateOne(edited)));
    QCOMPARE(holder.state().users.size(), 1);
    QCOMPARE(holder.state().users.first().password, std::nullopt);
    // The state as JSON is searched as a whole, so the hash cannot hide in another field.
    QVERIFY(!holder.state().toJson().toJsonText().contains("storedhash"));
}

void TestAdminHolders::userWritesAndDelete() {
    FakeBackend& backend = world().backend();
    UserCubit holder;
    QVERIFY(QCoro::waitFor(holder.getUsers("t")));
    // Later sizes are measured against this one, so the test does not depend on how many demo
    // users there are.
    const qsizetype before = holder.state().users.size();

    const User added{.userName = "nina.new",
                     .userRoleId = 4,
                     .permissions = QString(),
                     .password = "secret1",
                     .storeId = 3};
    QVERIFY(QCoro::waitFor(holder.createOne(added)));
    const QJsonObject body = lastBody(backend, "POST", "/Users");
    // The password is sent a second time as its own confirmation, and the role goes only as an id.
    QCOMPARE(body.value("confirmPassword").toString(), QString("secret1"));
    QVERIFY(!body.contains("userRole"));
    QCOMPARE(holder.state().users.size(), before + 1);
    const User stored = holder.state().users.last();
    QCOMPARE(stored.userName, QString("nina.new"));
    // The store's name was not in the record sent, only its id 3, so it shows that the back-end's
    // answer was taken over.
    QCOMPARE(stored.storeName, QString("Schwabing"));
    QVERIFY(stored.id > 0);

    // The same user name again is refused, and the list must not grow by it.
    QVERIFY(!QCoro::waitFor(holder.createOne(added)));
    QCOMPARE(holder.state().errorMessage, QString("INVALIDDATA"));
    QCOMPARE(holder.state().users.size(), before + 1);

    User renamed = stored;
    renamed.userName = "nina.renamed";
    renamed.password = "secret2";
    QVERIFY(QCoro::waitFor(holder.updateOne(renamed)));
    QCOMPARE(holder.state().users.last().userName, QString("nina.renamed"));

    QVERIFY(QCoro::waitFor(holder.removeUser(renamed)));
    QCOMPARE(holder.state().users.size(), before);
    // The path uses the id the back-end gave at creation, which the renamed copy still has.
    QCOMPARE(backend.requestsTo("DELETE", QString("/Users/%1").arg(stored.id)).size(), 1);
}

void TestAdminHolders::addStoreSendsTheStoreAndReloadsTheStatistics() {
    FakeBackend& backend = world().backend();
    StoreCubit holder;
    QVERIFY(QCoro::waitFor(holder.getStores()));
    // Leaves only the requests of addStore for the comparison of the call order.
    backend.clearRequests();

    bool added = false;
    QCOMPARE(
        loadingFlagsOf(holder,
                       [&] { added = QCoro::waitFor(holder.addStore(store(0, "Kiel Harbour"))); }),
        (QList<bool>{true, false, false}));
    QVERIFY(added);

    QStringList calls;
    for (const FakeRequest& request : backend.requests())
        calls.append(QString::fromLatin1(request.method) + ' ' + request.path);
    // The store list itself is not fetched again: the new store comes from the answer to the POST,
    // and only the statistics are reloaded after it.
    QCOMPARE(calls, (QStringList{"POST /Stores", "GET /Events/export"}));
    const QJsonObject body = lastBody(backend, "POST", "/Stores");
    QCOMPARE(body.value("id").toInteger(), 0);
    // The store() helper sets neither of these names, yet both go out as "-".
    QCOMPARE(body.value("storeName").toString(), QString("-"));
    QCOMPARE(body.value("retailChainName").toString(), QString("-"));

    const StoreCubitState& state = holder.state();
    QCOMPARE(state.stores.size(), 4);
    QCOMPARE(state.stores.last().id, 4);
    QCOMPARE(state.dashboardData.keys(), (QList<qint64>{1, 2, 3, 4}));
    // The new store has its place in the dashboard although no statistics exist for it; a missing
    // summary is not one of zeros.
    QCOMPARE(state.dashboardData.summaryOf(4), std::nullopt);
    QCOMPARE(state.dashboardData.summaryOf(1)->numberOfAttempts, 9);
}

// A store change and the statistics reload after it are judged apart: the write succeeded, so
// addStore returns true even though the reload got a 503.
void TestAdminHolders::storeChangeStandsWhenTheStatisticsReloadFails() {
    FakeBackend& backend = world().backend();
    StoreCubit holder;
    QVERIFY(QCoro::waitFor(holder.getStores()));
    const QList<DashboardExport> rows = holder.state().dashboardExports;
    backend.script("GET", "/Events/export", FakeResponse::json(503, QJsonObject{}));

    QVERIFY(QCoro::waitFor(holder.addStore(store(0, "Kiel Harbour"))));

    const StoreCubitState& state = holder.state();
    QCOMPARE(state.stores.last().name, QString("Kiel Harbour"));
    QCOMPARE(state.dashboardExports, rows);
    // The dashboard is built again from the new store list and the old rows, so store 4 appears in
    // it.
    QVERIFY(state.dashboardData.contains(4));
    QCOMPARE(state.errorMessage, std::nullopt);
    QVERIFY(state.statisticsErrorMessage);
    QVERIFY2(state.statisticsErrorMessage->contains("503"),
             qPrintable(*state.statisticsErrorMessage));
    // The store did arrive at the back-end; the holder does not merely show it.
    QCOMPARE(backend.collection("Stores").size(), 4);

    backend.clearScripts();
    Store renamed = state.stores.last();
    renamed.name = "Kiel Port";
    // The next change reloads the statistics with success, and that clears their error.
    QVERIFY(QCoro::waitFor(holder.updateStore(renamed)));
    QCOMPARE(holder.state().statisticsErrorMessage, std::nullopt);
    QCOMPARE(holder.state().stores.size(), 4);
    QCOMPARE(holder.state().stores.last().name, QString("Kiel Port"));
}

void TestAdminHolders::storesStandWhenTheStatisticsFail_data() {
    QTest::addColumn<FakeResponse>("statistics");
    QTest::addColumn<QString>("error");
    QTest::newRow("no answer") << FakeResponse::json(503, QJsonObject{}) << "503";
    // The answer is a 200 and its first row reads, but one bad row fails the whole load. The error
    // has to name the field that did not read.
    QTest::newRow("a row that does not read")
        << FakeResponse::json(200, QJsonArray{QJsonObject{{"storeId", 1}},
                                              QJsonObject{{"lastErrorTransferDate", "yesterday"}}})
        << "lastErrorTransferDate";
}

// The login's store step and the stores page list the stores whatever the statistics do; the
// statistics failure is held apart, and the rows of the last good load stay.
void TestAdminHolders::storesStandWhenTheStatisticsFail() {
    QFETCH(FakeResponse, statistics);
    QFETCH(QString, error);
    FakeBackend& backend = world().backend();
    StoreCubit holder;
    QVERIFY(QCoro::waitFor(holder.getStores()));
    const QList<DashboardExport> rows = holder.state().dashboardExports;
    QJsonArray stores = backend.collection("Stores");
    // One store fewer shows that the store list is new while the statistics are still the old
    // ones.
    stores.removeLast();
    backend.setCollection("Stores", stores);
    backend.script("GET", "/Events/export", statistics);

    QVERIFY(QCoro::waitFor(holder.getStores()));

    const StoreCubitState& state = holder.state();
    QCOMPARE(namesOf(state.stores),
             (QStringList{"FreshMart Hamburg Centre", "FreshMart Munich Station"}));
    QCOMPARE(state.errorMessage, std::nullopt);
    QVERIFY(state.statisticsErrorMessage);
    QVERIFY2(state.statisticsErrorMessage->contains(error),
             qPrintable(*state.statisticsErrorMessage));
    QCOMPARE(state.dashboardExports, rows);
    // Store 3 is gone from the dashboard although the kept rows were loaded while it was listed.
    QCOMPARE(state.dashboardData.keys(), (QList<qint64>{1, 2}));
    QCOMPARE(state.dashboardData.summaryOf(1)->numberOfAttempts, 9);

    backend.clearScripts();
    QVERIFY(QCoro::waitFor(holder.getStores()));
    QCOMPARE(holder.state().statisticsErrorMessage, std::nullopt);
}

// The tests run in Europe/Berlin, which skips 2:00 to 3:00 on 31 March 2024: a date without
// zone in that hour still reads, as the digits it states.
void TestAdminHolders::statisticsDateInADaylightSavingGapReads() {
    FakeBackend& backend = world().backend();
    // 02:30 does not exist in Berlin on that day, and the other date lies just before the gap and
    // has a fraction of a second.
    backend.setCollection("EventsExport", QJsonArray{QJsonObject{
                                              {"storeId", 1},
                                              {"lastSuccessfulTransferDate", "2024-03-31T02:30:00"},
                                              {"lastErrorTransferDate", "2024-03-31T01:59:59.5"}}});
    StoreCubit holder;

    QVERIFY(QCoro::waitFor(holder.getStores()));

    const StoreCubitState& state = holder.state();
    QCOMPARE(state.errorMessage, std::nullopt);
    QCOMPARE(state.statisticsErrorMessage, std::nullopt);
    QCOMPARE(state.stores.size(), 3);
    QCOMPARE(state.dashboardExports.size(), 1);
    const IsoDateTime success = *state.dashboardExports.first().lastSuccessfulTransferDate;
    // The digits are held as UTC, which has no gaps, and zoned tells that the text named no zone.
    QCOMPARE(success.dateTime, QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC));
    QVERIFY(!success.zoned);
    // The success at 02:30 is half an hour later than the error at 01:59:59.5, and the status is
    // Ok.
    QCOMPARE(dashboard_cells::transferStatus(state.dashboardData.summaryOf(1)),
             dashboard_cells::TransferStatus::Ok);
    QCOMPARE(dashboard_cells::dateLabel(success), QString("2024/03/31\n02:30"));
}

void TestAdminHolders::refusedStoreChangeKeepsEverything() {
    StoreCubit holder;
    QVERIFY(QCoro::waitFor(holder.getStores()));
    const StoreCubitState before = holder.state();

    // The new store takes the name of a listed one, which the back-end refuses.
    QVERIFY(!QCoro::waitFor(holder.addStore(store(0, before.stores.first().name))));

    // Only the error may differ from the state before, so the whole state is compared and not
    // single fields.
    StoreCubitState expected = before;
    expected.errorMessage = "INVALIDDATA";
    QCOMPARE(holder.state(), expected);
    // The statistics reload still ran after the refused call.
    QCOMPARE(backend().requestsTo("GET", "/Events/export").size(), 2);
}

void TestAdminHolders::removeStoreRemovesEveryStoreWithThatId() {
    FakeBackend& backend = world().backend();
    // The list now holds store 1 twice, 4 stores in all, while the dashboard has 3 entries because
    // it is keyed by id.
    QJsonArray twice = backend.collection("Stores");
    twice.append(twice.at(0));
    backend.script("GET", "/Stores", FakeResponse::json(200, twice));
    StoreCubit holder;
    QVERIFY(QCoro::waitFor(holder.getStores()));
    QCOMPARE(holder.state().stores.size(), 4);
    QCOMPARE(holder.state().dashboardData.size(), 3);

    QVERIFY(QCoro::waitFor(holder.removeStore(holder.state().stores.first())));

    // Removing one of the two takes both, as they share the id: 4 stores become 2.
    QCOMPARE(holder.state().stores.size(), 2);
    QCOMPARE(holder.state().dashboardData.keys(), (QList<qint64>{2, 3}));
}

// The columns are named after the ids of the first row; the other rows put different values in the
// same roles.
void TestAdminHolders::dashboardDataKeepsTheOrderOfFirstOccurrence_data() {
    QTest::addColumn<qint64>("five");
    QTest::addColumn<qint64>("two");
    QTest::addColumn<qint64>("nine");
    QTest::addColumn<qint64>("unlisted");
    QTest::newRow("ids close together") << qint64(5) << qint64(2) << qint64(9) << qint64(77);
    // The distance from the smallest to the largest qint64 does not fit into a qint64, so the
    // lookup must neither subtract ids nor size a table by their range.
    QTest::newRow("ids far apart")
        << qint64(5'000'000'000) << qint64(-3) << std::numeric_limits<qint64>::max()
        << std::numeric_limits<qint64>::min();
    // 10 follows directly on 9, the highest listed id, which catches a range check that is off by
    // one.
    QTest::newRow("a row's id just past the listed ones")
        << qint64(5) << qint64(2) << qint64(9) << qint64(10);
}

void TestAdminHolders::dashboardDataKeepsTheOrderOfFirstOccurrence() {
    QFETCH(qint64, five);
    QFETCH(qint64, two);
    QFETCH(qint64, nine);
    QFETCH(qint64, unlisted);
    const Store later = store(two, "Second again");
    // The second id is listed twice, in second and fourth place, with different names.
    const QList<Store> stores{store(five, "Five"), store(two, "Two"), store(nine, "Nine"), later};
    // The rows of the third id add up to 2 + 3 = 5. The row of the unlisted id and the one without
    // a store belong to no listed store and are dropped.
    const QList<DashboardExport> rows{DashboardExport{.storeId = nine, .numberOfAttempts = 2},
                                      DashboardExport{.storeId = two, .numberOfAttempts = 1},
                                      DashboardExport{.storeId = nine, .numberOfAttempts = 3},
                                      DashboardExport{.storeId = unlisted, .numberOfAttempts = 4},
                                      DashboardExport{.numberOfAttempts = 5}};

    const DashboardData data = StoreCubit::aggregateDashboardData(stores, rows);

    QCOMPARE(data.keys(), (QList<qint64>{five, two, nine}));
    // The later duplicate replaces the store but keeps the place of the first.
    QCOMPARE(std::get<Store>(*data.value(two).value("store")), later);
    QCOMPARE(data.summaryOf(nine)->numberOfAttempts, 5);
    QCOMPARE(data.summaryOf(two)->numberOfAttempts, 1);
    QCOMPARE(data.summaryOf(five), std::nullopt);
    // A store without rows has no export at all.
    QVERIFY(!data.value(five).value("export"));
    QVERIFY(!data.contains(unlisted));
}

// Transfers go to the oven the user chose: with it gone, none is chosen in its place.
void TestAdminHolders::removingTheCurrentOvenLeavesNoneCurrent() {
    QJsonArray ovens = backend().collection("Ovens");
    // The third oven is a copy of the first with another id and name, so it belongs to the same
    // store and is loaded with it.
    QJsonObject third = ovens.at(0).toObject();
    third.insert("id", 9);
    third.insert("name", "Counter two");
    ovens.append(third);
    backend().setCollection("Ovens", ovens);
    OvenCubit holder;
    const auto loaded = QCoro::waitFor(holder.getOvens(1));
    QVERIFY(loaded && loaded->size() == 3);
    // The middle oven is made current, so there is a neighbour on either side that could wrongly
    // take its place.
    holder.updateCurrentOven(*loaded->at(1).id);

    QCoro::waitFor(holder.removeOven(loaded->at(1)));
    QCOMPARE(holder.state().ovens.size(), 2);
    QCOMPARE(holder.state().selectedOven, std::nullopt);

    // The opposite case: removing an oven that is not current leaves the choice alone.
    holder.updateCurrentOven(*loaded->at(2).id);
    QCoro::waitFor(holder.removeOven(loaded->at(0)));
    QCOMPARE(holder.state().selectedOven, loaded->at(2));
}

// The system settings page fetches the list again: a transfer must still go to the oven the
// user chose, not to the first of the list.
void TestAdminHolders::ovenListFetchedAgainKeepsTheCurrentOven() {
    OvenCubit holder;
    const auto loaded = QCoro::waitFor(holder.getOvens(1));
    QVERIFY(loaded && loaded->size() == 2);
    // The second oven, because the first would be current after a load even if the choice had been
    // lost.
    holder.updateCurrentOven(*loaded->at(1).id);

    QJsonArray ovens = backend().collection("Ovens");
    for (QJsonValueRef value : ovens) {
        QJsonObject oven = value.toObject();
        if (oven["id"].toInteger() == *loaded->at(1).id)
            oven.insert("ip", "10.9.8.7");
        // value refers into the array but toObject() gives a copy, so the changed object has to be
        // written back.
        value = oven;
    }
    backend().setCollection("Ovens", ovens);
    QVERIFY(QCoro::waitFor(holder.getOvens(1)));
    QCOMPARE(holder.state().selectedOven->id, loaded->at(1).id);
    // The current oven is the freshly loaded record, not the old one kept under the same id.
    QCOMPARE(holder.state().selectedOven->ip, QString("10.9.8.7"));

    // An oven no longer listed gives its place to the first.
    backend().setCollection("Ovens", QJsonArray{ovens.at(0)});
    QVERIFY(QCoro::waitFor(holder.getOvens(1)));
    // Unlike after removeOven, which leaves none current, a fetched list without the chosen oven
    // falls back to its first.
    QCOMPARE(holder.state().selectedOven, holder.state().ovens.first());
}

// A list still on its way at log-out belongs to the session that ended.
void TestAdminHolders::ovenListOvertakenByALogOutChangesNothing() {
    OvenCubit holder;
    // A QCoro task starts at once and runs up to its first wait, so the request is already out
    // when the reset comes.
    QCoro::Task<std::optional<QList<Oven>>> late = holder.getOvens(1);
    holder.resetEditing();
    // An overtaken load returns no list, so its caller can tell it from a store without ovens.
    QCOMPARE(QCoro::waitFor(std::move(late)), std::nullopt);
    QVERIFY(holder.state().ovens.isEmpty());
    QCOMPARE(holder.state().selectedOven, std::nullopt);

    // Nor does a change on its way make the user before's oven current for the next.
    const auto loaded = QCoro::waitFor(holder.getOvens(1));
    QVERIFY(loaded && !loaded->isEmpty());
    QCoro::Task<bool> change = holder.updateOven(loaded->first());
    holder.resetEditing();
    // The call returns false because its result no longer counts, whatever the back-end did with
    // the change.
    QVERIFY(!QCoro::waitFor(std::move(change)));
    QVERIFY(holder.state() == OvenCubitState{});

    // Of two loads, the later decides.
    QCoro::Task<std::optional<QList<Oven>>> first = holder.getOvens(1);
    // The two loads ask for different stores, so the ovens left in the state show whose answer was
    // taken. The later one is awaited first, and the earlier must then change nothing.
    QCoro::Task<std::optional<QList<Oven>>> second = holder.getOvens(2);
    QCOMPARE(QCoro::waitFor(std::move(second)).value_or(QList<Oven>{}), holder.state().ovens);
    QCOMPARE(QCoro::waitFor(std::move(first)), std::nullopt);
    // The loop below would pass on an empty list.
    QVERIFY(!holder.state().ovens.isEmpty());
    for (const Oven& oven : holder.state().ovens)
        QCOMPARE(oven.storeId, std::optional<qint64>(2));
}

namespace {
// A list load on its way when the holder is reset for the next user leaves the reset state as
// it is, loading flag and all; a load after the reset fills it.
template <typename Holder, typename Load>
void checkLoadOvertakenByAReset(Load load) {
    Holder holder;
    QCoro::Task<bool> late = load(holder);
    // Loading is on before anything was awaited, as the load has run up to its request.
    QVERIFY(holder.state().isLoading);
    holder.resetEditing();
    // A copy, so that the late answer is compared with the state right after the reset.
    const auto initial = holder.state();
    QVERIFY(!QCoro::waitFor(std::move(late)));
    QVERIFY(holder.state() == initial);

    // The reset discards only the load that was under way; the holder can be used again at once.
    QVERIFY(QCoro::waitFor(load(holder)));
    QVERIFY(holder.state() != initial);
}
} // namespace

void TestAdminHolders::listOvertakenByALogOutChangesNothing_data() {
    QTest::addColumn<QString>("holder");
    // The names choose the branch in the test. One without a branch of its own would run as users,
    // the final else.
    for (const char* holder : {"stores", "regions", "retail chains", "users"})
        QTest::newRow(holder) << QString(holder);
}

void TestAdminHolders::listOvertakenByALogOutChangesNothing() {
    QFETCH(QString, holder);
    if (holder == "stores")
        checkLoadOvertakenByAReset<StoreCubit>([](StoreCubit& h) { return h.getStores(); });
    else if (holder == "regions")
        checkLoadOvertakenByAReset<RegionsCubit>([](RegionsCubit& h) { return h.getAll(); });
    else if (holder == "retail chains")
        checkLoadOvertakenByAReset<RetailChainCubit>(
            [](RetailChainCubit& h) { return h.getAll(); });
    else
        checkLoadOvertakenByAReset<UserCubit>([](UserCubit& h) { return h.getUsers("t"); });
}

// The login's Back from the store step leaves the retail chain the stores were asked for: the
// stores of that chain are not offered under the next one.
void TestAdminHolders::storesOfALeftRetailChainAreNotOffered() {
    StoreCubit holder;
    // The delay of 100 keeps the answer away while clearStores and the state after it are checked.
    backend().script("GET", "/Stores",
                     FakeResponse::json(200, backend().collection("Stores")).withDelay(100));
    QCoro::Task<bool> late = holder.getStores();
    QVERIFY(holder.state().isLoading);
    holder.clearStores();
    // clearStores ends loading at once, without waiting for the late answer.
    QVERIFY(!holder.state().isLoading);
    QVERIFY(!QCoro::waitFor(std::move(late)));
    QVERIFY(holder.state().stores.isEmpty());
    // The late answer must not bring back the stores, nor touch the loading flag.
    QVERIFY(!holder.state().isLoading);

    backend().clearScripts();
    QVERIFY(QCoro::waitFor(holder.getStores()));
    QVERIFY(!holder.state().stores.isEmpty());
}

// The list and its current oven are the store's: an oven added for another store, or moved to
// one, is not offered as the target of this store's transfers.
void TestAdminHolders::anOvenOfAnotherStoreIsNoTransferTarget() {
    OvenCubit holder;
    const auto loaded = QCoro::waitFor(holder.getOvens(1));
    QVERIFY(loaded && loaded->size() == 2);
    // A copy of what the load made current, needed after the state has changed.
    const Oven current = *holder.state().selectedOven;

    Oven elsewhere{
        .name = "Other store's oven", .serialNumber = "S-9", .ip = "10.0.0.9", .storeId = 2};
    // The call succeeds and the back-end has the oven, yet the list stays as loaded, because it
    // holds store 1 only.
    QVERIFY(QCoro::waitFor(holder.addOven(elsewhere)));
    QCOMPARE(holder.state().ovens, *loaded);
    QCOMPARE(holder.state().selectedOven, current);

    Oven moved = current;
    moved.storeId = 2;
    QVERIFY(QCoro::waitFor(holder.updateOven(moved)));
    // The oven moved to store 2 leaves the list of store 1, so one of two remains.
    QCOMPARE(holder.state().ovens.size(), 1);
    QVERIFY(holder.state().ovens.first().id != current.id);
    // The oven left is not chosen in its place: transfers wait for the user's choice.
    QCOMPARE(holder.state().selectedOven, std::nullopt);
}
