/*
 * Checks how the state holders load and change data: which states they emit, what a failed request
 * leaves in place, how rows are summed up per store, and what happens when a load is overtaken or
 * its holder destroyed. Most tests run a holder's coroutine to the end with QCoro::waitFor against
 * the fake backend, then compare the holder's state and the recorded requests. Scripted answers
 * replace the backend's own, so they are set before the load that should meet them and cleared
 * before one that should succeed. The aggregation tests need no requests and call
 * StoreCubit::aggregateDashboardData with rows built here.
 */
#include "tst_holder_loads.h"

#include "auth_test_support.h"
#include "backend_fixture.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/user_event/cubit/user_event_cubit.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <functional>

using namespace auth_test;

namespace {

// A load started on a holder of its own, which the test may destroy while the load waits.
struct PendingLoad {
    // Owned through a pointer, so the holder keeps its address when the struct is moved and the
    // reference inside the running coroutine stays valid. Resetting it destroys the holder while
    // the load lives on.
    std::unique_ptr<CubitBase> holder;
    QCoro::Task<> load;
};
using LoadStart = std::function<PendingLoad()>;

// Turns an operation on a holder into a factory that fits a table column. The holder is created
// and the load started when the test calls the factory, not when the rows are built, so the test
// can script the delayed answer first.
template <typename Holder, typename Operation>
LoadStart startOn(Operation operation) {
    return [operation] {
        auto holder = std::make_unique<Holder>();
        // The holder and the operation are passed as parameters because a coroutine keeps its
        // parameters in its frame. Captures would belong to the temporary lambda, which is gone
        // while the load still waits. The wrapper also drops the result, so operations with
        // different return types all become a plain QCoro::Task<>.
        QCoro::Task<> load = [](Holder& held, Operation run) -> QCoro::Task<> {
            co_await run(held);
        }(*holder, operation);
        return PendingLoad{std::move(holder), std::move(load)};
    };
}

// One flag for each logged state, in the order logged, so a comparison pins the number of states
// as well as their values.
template <typename Holder>
QList<bool> loadingFlags(const StateLog<Holder>& log) {
    QList<bool> flags;
    for (const auto& state : log.states())
        flags.append(state.isLoading);
    return flags;
}

template <typename Unit>
QStringList namesOf(const QList<Unit>& units) {
    QStringList names;
    for (const Unit& unit : units)
        names.append(unit.name);
    return names;
}

// The shared list load of the regions and the retail chains: the list replaced on success,
// kept on failure, and an error kept by a later success.
template <typename Holder, typename State, typename List>
void checkListLoad(FakeBackend& backend, const QString& path, List State::*list,
                   const QStringList& names) {
    Holder holder;
    // Attached before the first load, so that the initial loading state is caught as well.
    StateLog log(holder);
    QCoro::waitFor(holder.getAll());
    QCOMPARE(namesOf(holder.state().*list), names);
    QCOMPARE(loadingFlags(log), (QList<bool>{true, false, false}));
    QCOMPARE(holder.state().errorMessage, std::nullopt);

    // The failure is scripted after a successful load, so there is a list that could be lost.
    backend.script("GET", path, FakeResponse::json(503, QJsonObject{{"message", "DOWN"}}));
    QCoro::waitFor(holder.getAll());
    QCOMPARE(namesOf(holder.state().*list), names);
    QCOMPARE(holder.state().isLoading, false);
    // A copy, so the last comparison is against the text of the failed load and not against the
    // live state.
    const std::optional<QString> failure = holder.state().errorMessage;
    QVERIFY(failure);
    QVERIFY2(failure->contains("503"), qPrintable(*failure));

    backend.clearScripts();
    QCoro::waitFor(holder.getAll());
    QCOMPARE(holder.state().errorMessage, failure);
}

// The store id is a QJsonValue so that a test can pass Null for an oven that belongs to no store.
QJsonObject ovenJson(qint64 id, const QString& name, const QJsonValue& storeId) {
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"serialNumber", QString("KMV-%1").arg(id)},
                       {"ip", "10.0.0.1"},
                       {"storeId", storeId}};
}

// Text that cannot be parsed gives a default IsoDateTime, so callers need not unwrap an optional.
IsoDateTime at(const QString& isoText) {
    return IsoDateTime::fromText(isoText).value_or(IsoDateTime{});
}

// The three texts are derived from the oven's name, so a summary shows which row its descriptive
// fields were taken from.
DashboardExport row(std::optional<qint64> storeId, std::optional<qint64> attempts,
                    std::optional<IsoDateTime> success, std::optional<IsoDateTime> error,
                    const QString& oven) {
    return DashboardExport{.storeId = storeId,
                           .ovenDescription = oven,
                           .ipAddress = oven + ".ip",
                           .ovenSerialNumber = oven + ".serial",
                           .numberOfAttempts = attempts,
                           .lastSuccessfulTransferDate = success,
                           .lastErrorTransferDate = error,
                           .storeDevices = 3};
}

// Empty both for a store that is not in the data and for one without a summary, so tests that care
// about the difference also compare the keys. std::get throws if the entry holds another type.
std::optional<DashboardExport> summaryOf(const DashboardData& data, qint64 storeId) {
    const std::optional<Unionizable> summary = data.value(storeId).value("export");
    return summary ? std::optional(std::get<DashboardExport>(*summary)) : std::nullopt;
}

// The store must be in the data, since the optional is dereferenced unchecked. Callers compare the
// keys first.
Store storeOf(const DashboardData& data, qint64 storeId) {
    return std::get<Store>(*data.value(storeId).value("store"));
}

} // namespace

Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(std::optional<OvenSettingsCubitState>)
Q_DECLARE_METATYPE(LoadStart)
Q_DECLARE_METATYPE(IsoDateTime)

TestHolderLoads::TestHolderLoads()
    : BackendTestCase(Login::Stored) {}

void TestHolderLoads::regionsGetAll() {
    // A failed QCOMPARE returns from the helper alone and not from this test, so nothing that
    // relies on the helper's checks should be added after the call.
    checkListLoad<RegionsCubit>(backend(), "/Region", &RegionsState::regions, {"North", "South"});
}

void TestHolderLoads::retailChainsGetAll() {
    checkListLoad<RetailChainCubit>(backend(), "/RetailChain", &RetailChainState::retailChains,
                                    {"FreshMart", "BakeHouse"});
}

void TestHolderLoads::getOvensKeepsTheStoresOvensByName_data() {
    QTest::addColumn<qint64>("storeId");
    QTest::addColumn<QStringList>("names");

    // Sorted without regard to case: by character code, "Beta" would come before "alpha".
    QTest::newRow("several ovens") << qint64(1) << QStringList{"alpha", "Beta", "gamma"};
    QTest::newRow("one oven") << qint64(2) << QStringList{"Zeta"};
    // A store without ovens is a successful load with an empty list, not a failure.
    QTest::newRow("no oven") << qint64(9) << QStringList();
}

void TestHolderLoads::getOvensKeepsTheStoresOvensByName() {
    QFETCH(qint64, storeId);
    QFETCH(QStringList, names);
    // The ovens arrive unsorted and with the stores mixed. "aardvark" has no store and would sort
    // to the front of any list that wrongly took it in.
    backend().setCollection("Ovens", QJsonArray{ovenJson(1, "gamma", 1), ovenJson(2, "Beta", 1),
                                                ovenJson(3, "Zeta", 2), ovenJson(4, "alpha", 1),
                                                ovenJson(5, "aardvark", QJsonValue::Null)});
    OvenCubit ovens;
    // A current oven of an earlier store must not survive the load.
    QVERIFY(QCoro::waitFor(ovens.getOvens(2)));
    QVERIFY(ovens.state().selectedOven);

    const std::optional<QList<Oven>> kept = QCoro::waitFor(ovens.getOvens(storeId));

    QVERIFY(kept);
    QCOMPARE(namesOf(*kept), names);
    QCOMPARE(ovens.state().ovens, *kept);
    // The first oven by name becomes current. For store 1, "Zeta" from the earlier load gives way
    // to "alpha"; for store 9 nothing is current.
    QCOMPARE(ovens.state().selectedOven,
             kept->isEmpty() ? std::nullopt : std::optional(kept->first()));
    QCOMPARE(ovens.state().isLoading, false);
    QCOMPARE(ovens.state().errorMessage, std::nullopt);
}

void TestHolderLoads::failedGetOvensKeepsTheList() {
    OvenCubit ovens;
    const auto loaded = QCoro::waitFor(ovens.getOvens(1));
    QVERIFY(loaded && loaded->size() == 2);
    // A load makes the first oven current, so the last one is chosen here. Otherwise a failed load
    // that fell back to the first oven would go unnoticed.
    ovens.updateCurrentOven(*loaded->last().id);
    const OvenCubitState before = ovens.state();
    backend().script("GET", "/Ovens", FakeResponse::empty(500));

    // An empty optional means failure, as distinct from an empty list.
    QCOMPARE(QCoro::waitFor(ovens.getOvens(1)), std::nullopt);

    QCOMPARE(ovens.state().ovens, before.ovens);
    QCOMPARE(ovens.state().selectedOven, before.selectedOven);
    QCOMPARE(ovens.state().isLoading, false);
    const std::optional<QString> failure = ovens.state().errorMessage;
    QVERIFY(failure && failure->contains("500"));

    backend().clearScripts();
    QVERIFY(QCoro::waitFor(ovens.getOvens(1)));
    // A later success does not clear the error, so a set errorMessage does not mean that the
    // latest load failed.
    QCOMPARE(ovens.state().errorMessage, failure);
}

namespace {
// Has no id and no store name; both are expected to come from the backend's answer.
Oven newOven(const QString& name, qint64 storeId) {
    return Oven{.name = name, .serialNumber = "KMV-NEW", .ip = "10.0.0.9", .storeId = storeId};
}

QStringList ovenNames(const OvenCubit& ovens) {
    return namesOf(ovens.state().ovens);
}
} // namespace

void TestHolderLoads::addOvenAppendsTheStoredOven_data() {
    QTest::addColumn<qint64>("storeId");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("storeName");
    // Ovens of store 1: "Bakery corner" and "Front counter"; store 3 has none.
    QTest::newRow("into an empty list") << qint64(3) << QStringList{"Pastry"} << "Pastry"
                                        << "Schwabing";
    // The load made "Bakery corner" current, and adding an oven leaves it so. In the row above
    // nothing was current, so the new oven takes the place.
    QTest::newRow("after two ovens")
        << qint64(1) << QStringList{"Bakery corner", "Front counter", "Pastry"} << "Bakery corner"
        << "Hamburg Centre";
}

void TestHolderLoads::addOvenAppendsTheStoredOven() {
    QFETCH(qint64, storeId);
    QFETCH(QStringList, names);
    QFETCH(QString, current);
    QFETCH(QString, storeName);
    OvenCubit ovens;
    QVERIFY(QCoro::waitFor(ovens.getOvens(storeId)));
    // Attached after the load, so it holds the states of addOven alone.
    StateLog log(ovens);

    QCoro::waitFor(ovens.addOven(newOven("Pastry", storeId)));

    QCOMPARE(ovenNames(ovens), names);
    QCOMPARE(ovens.state().ovens.last().id, 4); // the back-end's id
    // The oven sent had no store name, so finding one shows that the list took the oven from the
    // answer and not the one sent.
    QCOMPARE(ovens.state().ovens.last().storeName, storeName);
    QCOMPARE(ovens.state().selectedOven->name, current);
    QCOMPARE(loadingFlags(log), (QList<bool>{true, false, false}));
    QCOMPARE(backend().requestsTo("POST", "/Ovens/settings").size(), 1);
}

namespace {
// Three ovens of store 1, listed in this order.
const QStringList threeOvens{"Alpha", "Beta", "Gamma"};

// Served in another order than the listed one, so the order in threeOvens has to come from the
// holder.
void serveThreeOvens(FakeBackend& backend) {
    backend.setCollection("Ovens", QJsonArray{ovenJson(3, "Gamma", 1), ovenJson(1, "Alpha", 1),
                                              ovenJson(2, "Beta", 1)});
}

// A blank oven when none has that name, so that a wrong list fails the comparisons.
Oven listedOven(const OvenCubit& ovens, const QString& name) {
    const QList<Oven>& listed = ovens.state().ovens;
    const auto found = std::find_if(listed.cbegin(), listed.cend(),
                                    [&name](const Oven& oven) { return oven.name == name; });
    return found == listed.cend() ? Oven{} : *found;
}

// The oven as the edit form sends it: without the store's name, which the back-end fills in,
// so the stored oven never equals the one sent.
Oven editedCopy(const Oven& oven) {
    Oven changed = oven;
    changed.serialNumber = QStringLiteral("KMV-EDITED");
    changed.storeName.reset();
    return changed;
}
} // namespace

void TestHolderLoads::updateOvenMakesTheEditedOvenCurrent_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("edited");
    QTest::newRow("the current oven") << "Beta"
                                      << "Beta";
    QTest::newRow("another oven") << "Alpha"
                                  << "Gamma";
}

void TestHolderLoads::updateOvenMakesTheEditedOvenCurrent() {
    QFETCH(QString, current);
    QFETCH(QString, edited);
    serveThreeOvens(backend());
    OvenCubit ovens;
    QVERIFY(QCoro::waitFor(ovens.getOvens(1)));
    // A name that is not listed becomes -1, an id none of the three ovens has.
    ovens.updateCurrentOven(listedOven(ovens, current).id.value_or(-1));
    const Oven changed = editedCopy(listedOven(ovens, edited));

    QVERIFY(QCoro::waitFor(ovens.updateOven(changed)));

    // The list takes the stored oven in its place; the oven as sent is current.
    QCOMPARE(ovenNames(ovens), threeOvens);
    const Oven stored = listedOven(ovens, edited);
    QCOMPARE(stored.serialNumber, "KMV-EDITED");
    QCOMPARE(stored.storeName, "Hamburg Centre");
    // The current oven now differs from its list entry, which has a store name. Code that looks up
    // the current oven in the list therefore has to match by id and not by comparing whole ovens.
    QCOMPARE(ovens.state().selectedOven, changed);
    QCOMPARE(ovens.state().isLoading, false);
}

void TestHolderLoads::removeOvenKeepsOrDropsTheCurrentOven_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("editedFirst"); // the current oven made so by an edit
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("nowCurrent"); // empty: none

    QTest::newRow("another oven removed")
        << "Alpha" << false << QStringList{"Gamma"} << QStringList{"Alpha", "Beta"} << "Alpha";
    // Removing the current oven leaves none current; neither a neighbour nor the first oven moves
    // up.
    QTest::newRow("current removed, none follows")
        << "Beta" << false << QStringList{"Beta"} << QStringList{"Alpha", "Gamma"} << QString();
    QTest::newRow("current and last removed, none follows")
        << "Gamma" << false << QStringList{"Gamma"} << QStringList{"Alpha", "Beta"} << QString();
    QTest::newRow("edited oven stays current when another goes")
        << "Beta" << true << QStringList{"Gamma"} << QStringList{"Alpha", "Beta"} << "Beta";
    QTest::newRow("edited oven removed, none follows")
        << "Beta" << true << QStringList{"Beta"} << QStringList{"Alpha", "Gamma"} << QString();
    // "Alpha" goes first, so the two later removals run with nothing current and must not pick a
    // successor on the way.
    QTest::newRow("every oven removed")
        << "Alpha" << false << threeOvens << QStringList() << QString();
}

void TestHolderLoads::removeOvenKeepsOrDropsTheCurrentOven() {
    QFETCH(QString, current);
    QFETCH(bool, editedFirst);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, left);
    QFETCH(QString, nowCurrent);
    serveThreeOvens(backend());
    OvenCubit ovens;
    QVERIFY(QCoro::waitFor(ovens.getOvens(1)));
    // Both ways make the named oven current. After an edit it is unequal to its list entry, so a
    // removal that compared whole ovens would leave the removed one current.
    if (editedFirst)
        QVERIFY(QCoro::waitFor(ovens.updateOven(editedCopy(listedOven(ovens, current)))));
    else
        ovens.updateCurrentOven(listedOven(ovens, current).id.value_or(-1));

    for (const QString& name : removed) {
        // Looked up again on each pass, as a copy of the listed oven with the backend's store
        // name, not as the edited copy that may be current.
        const Oven gone = listedOven(ovens, name);
        QVERIFY(QCoro::waitFor(ovens.removeOven(gone)));
        QCOMPARE(backend()
                     .requestsTo("DELETE", "/Ovens/" + QString::number(gone.id.value_or(-1)))
                     .size(),
                 1);
    }

    QCOMPARE(ovenNames(ovens), left);
    const std::optional<Oven>& selected = ovens.state().selectedOven;
    // An empty name stands for no current oven, matching the empty string in the table.
    QCOMPARE(selected ? selected->name : QString(), nowCurrent);
    if (selected)
        QCOMPARE(selected->id, listedOven(ovens, nowCurrent).id);
}

void TestHolderLoads::failedOvenChangesKeepListAndCurrentOven_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("error"); // a part of the error text
    QTest::newRow("add refused") << "add"
                                 << "500";
    QTest::newRow("update refused") << "update"
                                    << "500";
    QTest::newRow("remove refused") << "remove"
                                    << "500";
    QTest::newRow("remove without id") << "remove without id"
                                       << "No available oven id";
}

void TestHolderLoads::failedOvenChangesKeepListAndCurrentOven() {
    QFETCH(QString, change);
    QFETCH(QString, error);
    OvenCubit ovens;
    const auto loaded = QCoro::waitFor(ovens.getOvens(1));
    QVERIFY(loaded && loaded->size() == 2);
    const OvenCubitState before = ovens.state();
    auto& backend = world().backend();
    // All three kinds of change are refused, whichever one the row makes, so the rows share one
    // setup.
    const FakeResponse refused = FakeResponse::json(500, QJsonObject{{"message", "NO"}});
    backend.script("POST", "/Ovens/settings", refused);
    backend.script("PUT", "/Ovens/settings", refused);
    // The "remove" row deletes the first listed oven, so that oven must have id 2 for this refusal
    // to be met.
    backend.script("DELETE", "/Ovens/2", refused);
    // A listed oven stripped of its id. The error expected for it names the missing id and not a
    // status, so it cannot come from the refusals scripted above.
    Oven unnumbered = loaded->last();
    unnumbered.id.reset();

    // The last branch serves both removal rows and picks the oven with or without an id.
    if (change.startsWith("add"))
        QCoro::waitFor(ovens.addOven(newOven("Pastry", 1)));
    else if (change == "update")
        QCoro::waitFor(ovens.updateOven(loaded->first()));
    else
        QCoro::waitFor(ovens.removeOven(change == "remove" ? loaded->first() : unnumbered));

    QCOMPARE(ovens.state().ovens, before.ovens);
    QCOMPARE(ovens.state().selectedOven, before.selectedOven);
    QCOMPARE(ovens.state().isLoading, false);
    const std::optional<QString> failure = ovens.state().errorMessage;
    QVERIFY2(failure && failure->contains(error), qPrintable(failure.value_or("none")));
}

// The back-end took the oven but did not say its id: the list comes again with it, and the
// dialog does not stay open for a second, duplicate save.
void TestHolderLoads::ovenAddedWithoutAnAnswerIsFetchedAgain() {
    OvenCubit ovens;
    QVERIFY(QCoro::waitFor(ovens.getOvens(1)));
    const OvenCubitState before = ovens.state();
    auto& backend = world().backend();
    backend.script("POST", "/Ovens/settings", FakeResponse::empty(204));

    // The result must be true although the answer carried no oven.
    QVERIFY(QCoro::waitFor(ovens.addOven(newOven("Pastry", 1))));

    // The first load and the one that follows the empty answer.
    QCOMPARE(backend.requestsTo("GET", "/Ovens").size(), 2);
    QCOMPARE(ovens.state().errorMessage, std::nullopt);
    QCOMPARE(ovens.state().selectedOven, before.selectedOven);
    QVERIFY(!ovens.state().isLoading);
}

void TestHolderLoads::getStoresBuildsTheDashboardData() {
    StoreCubit stores;
    StateLog log(stores);

    QCoro::waitFor(stores.getStores());

    const StoreCubitState& state = stores.state();
    QCOMPARE(loadingFlags(log), (QList<bool>{true, false, false}));
    QCOMPARE(state.errorMessage, std::nullopt);
    QCOMPARE(state.stores.size(), 3);
    // There are more rows than stores, since a store has a row for each of its ovens and Schwabing
    // has one without an oven.
    QCOMPARE(state.dashboardExports.size(), 4);
    QCOMPARE(state.dashboardData.keys(), (QList<qint64>{1, 2, 3}));
    QCOMPARE(storeOf(state.dashboardData, 3), state.stores.at(2));

    const std::optional<DashboardExport> hamburg = summaryOf(state.dashboardData, 1);
    QVERIFY(hamburg);
    // The attempts are added up over the store's rows, while each date is the latest found in
    // them.
    QCOMPARE(hamburg->numberOfAttempts, 9);
    QCOMPARE(hamburg->lastSuccessfulTransferDate, at("2024-03-15T08:05:40.000Z"));
    QCOMPARE(hamburg->lastErrorTransferDate, at("2024-03-10T16:20:05.000Z"));
    // "Bakery corner" comes first by name, but the description is taken from the store's first row
    // as received.
    QCOMPARE(hamburg->ovenDescription, QString("Front counter"));
    const std::optional<DashboardExport> munich = summaryOf(state.dashboardData, 2);
    QVERIFY(munich);
    // No successful transfer stays an empty optional and does not turn into a default date.
    QCOMPARE(munich->lastSuccessfulTransferDate, std::nullopt);
    // Schwabing has no oven: its row has no oven and no transfer.
    const std::optional<DashboardExport> schwabing = summaryOf(state.dashboardData, 3);
    QVERIFY(schwabing);
    QCOMPARE(schwabing->numberOfAttempts, 0);
    QCOMPARE(schwabing->ovenDescription, std::nullopt);
    QCOMPARE(schwabing->lastSuccessfulTransferDate, std::nullopt);
    QCOMPARE(schwabing->lastErrorTransferDate, std::nullopt);
}

void TestHolderLoads::aggregationSummarisesTheRowsOfEachStore() {
    const IsoDateTime d1 = at("2024-03-01T10:00:00Z");
    const IsoDateTime d2 = at("2024-03-02T10:00:00Z");
    // Store 7 is listed twice: the later entry replaces the store, but the key keeps its first
    // place.
    const QList<Store> stores{Store{.id = 7, .name = "seven"}, Store{.id = 8, .name = "eight"},
                              Store{.id = 7, .name = "seven again"}};
    // Store 7 has three rows with 2, no and 5 attempts, which makes 7. The rows for store 99 and
    // for no store carry 40 attempts each, so taking in either would show in the sum.
    const QList<DashboardExport> rows{
        row(7, 2, std::nullopt, std::nullopt, "first"), row(99, 40, d2, d2, "elsewhere"),
        row(7, std::nullopt, d2, std::nullopt, "second"), row(std::nullopt, 40, d2, d2, "nowhere"),
        row(7, 5, d1, std::nullopt, "third")};

    const DashboardData data = StoreCubit::aggregateDashboardData(stores, rows);

    QCOMPARE(data.keys(), (QList<qint64>{7, 8}));
    QCOMPARE(storeOf(data, 7).name, QString("seven again"));
    // A listed store without rows keeps its key but gets no summary.
    QCOMPARE(summaryOf(data, 8), std::nullopt);
    DashboardExport expected = rows.first();
    expected.numberOfAttempts = 7;
    // From the middle row: the third row's d1 comes later in the list but is the earlier date, so
    // position alone does not decide.
    expected.lastSuccessfulTransferDate = d2;
    expected.lastErrorTransferDate = std::nullopt;
    QCOMPARE(summaryOf(data, 7), expected);
}

void TestHolderLoads::aggregationKeepsTheLaterOfEqualMoments() {
    const IsoDateTime utc = at("2024-03-01T10:00:00Z");
    // The same instant written with an offset of one hour. The two compare equal, so only the
    // offset can show which of them was kept.
    const IsoDateTime sameMoment{utc.dateTime.toTimeZone(QTimeZone(3600)), 0, true};
    QCOMPARE(utc, sameMoment);
    const QList<DashboardExport> rows{row(7, 1, utc, sameMoment, "first"),
                                      row(7, 1, sameMoment, utc, "second")};

    const DashboardData data =
        StoreCubit::aggregateDashboardData({Store{.id = 7, .name = "seven"}}, rows);

    const std::optional<DashboardExport> summary = summaryOf(data, 7);
    QVERIFY(summary);
    // Both dates come from the second row: its success has the offset of 3600 seconds, its error
    // has none. On a tie the later row wins.
    QCOMPARE(summary->lastSuccessfulTransferDate->dateTime.offsetFromUtc(), 3600);
    QCOMPARE(summary->lastErrorTransferDate->dateTime.offsetFromUtc(), 0);
}

void TestHolderLoads::aggregationComparesMomentsToTheMicrosecond_data() {
    QTest::addColumn<IsoDateTime>("earlierRow");
    QTest::addColumn<IsoDateTime>("laterRow");
    QTest::addColumn<bool>("apart"); // the rows at both ends of a long list
    QTest::addColumn<IsoDateTime>("latest");
    const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    // About 6.3e18 milliseconds from the epoch. That fits a signed 64-bit number, whose limit is
    // about 9.2e18, but a thousand times as much does not, so these rows fail a comparison that
    // turns a moment into one 64-bit count of microseconds.
    const QDateTime farAhead(QDate(200'000'000, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime farBack(QDate(-200'000'000, 1, 1), QTime(0, 0), Qt::UTC);
    const IsoDateTime noonAndFive{noon, 5, true};
    const IsoDateTime noonAndThree{noon, 3, true};
    const IsoDateTime noonAnd999{noon, 999, true};
    const IsoDateTime aMillisecondLater{noon.addMSecs(1), 0, true};
    // Each case runs with the two rows next to each other and with them far apart, where a long
    // list is folded in pieces.
    for (const bool apart : {false, true}) {
        const QString where = apart ? " (far apart)" : "";
        QTest::addRow("microseconds decide%s", qPrintable(where))
            << noonAndFive << noonAndThree << apart << noonAndFive;
        // Noon plus 1 ms and 0 µs against noon plus 999 µs: the milliseconds are compared first,
        // and the microseconds count only when those are equal.
        QTest::addRow("a later millisecond beats more microseconds%s", qPrintable(where))
            << aMillisecondLater << noonAnd999 << apart << aMillisecondLater;
        QTest::addRow("a year far ahead%s", qPrintable(where))
            << IsoDateTime{farAhead, 0, true} << noonAndFive << apart
            << IsoDateTime{farAhead, 0, true};
        QTest::addRow("two moments far ahead%s", qPrintable(where))
            << IsoDateTime{farAhead, 1, true} << IsoDateTime{farAhead, 0, true} << apart
            << IsoDateTime{farAhead, 1, true};
        QTest::addRow("a year far back%s", qPrintable(where))
            << noonAndThree << IsoDateTime{farBack, 0, true} << apart << noonAndThree;
        // 1,500 µs are not carried over into milliseconds. Noon with 1,500 µs therefore loses to
        // noon plus 1 ms, though added up it would be half a millisecond later.
        QTest::addRow("microseconds past 999 as they are%s", qPrintable(where))
            << IsoDateTime{noon, 1'500, true} << aMillisecondLater << apart << aMillisecondLater;
    }
}

void TestHolderLoads::aggregationComparesMomentsToTheMicrosecond() {
    QFETCH(IsoDateTime, earlierRow);
    QFETCH(IsoDateTime, laterRow);
    QFETCH(bool, apart);
    QFETCH(IsoDateTime, latest);
    // The two moments are swapped between success and error, and swapped back in the last row. One
    // run thus checks the latest moment both when it comes first and when it comes last.
    QList<DashboardExport> rows{row(7, 1, earlierRow, laterRow, "earlier")};
    if (apart)
        rows.resize(300'000);
    rows.append(row(7, 1, laterRow, earlierRow, "later"));

    const DashboardData data =
        StoreCubit::aggregateDashboardData({Store{.id = 7, .name = "seven"}}, rows);

    const std::optional<DashboardExport> summary = summaryOf(data, 7);
    QVERIFY(summary);
    QCOMPARE(summary->lastSuccessfulTransferDate, latest);
    QCOMPARE(summary->lastErrorTransferDate, latest);
    // The description stays with the first row, whichever row supplied the dates.
    QCOMPARE(summary->ovenDescription, QString("earlier"));
}

// Long lists are folded in pieces: what lies in different pieces (a tie of equal moments,
// a store's first row, a store found only early) adds up as in one pass.
void TestHolderLoads::longListsAggregateAsInOnePass() {
    constexpr qsizetype count = 200'000;
    const IsoDateTime early = at("2024-03-01T10:00:00Z");
    const IsoDateTime latest = at("2024-03-09T10:00:00Z");
    QList<DashboardExport> rows;
    rows.reserve(count);
    for (qsizetype index = 0; index < count; ++index) {
        // By index modulo 4: 1 goes to store 99, which is not listed, and 2 to no store. 3 goes to
        // store 4 below index 1,000, which gives 250 rows, and to store 1 after that. 0 goes to
        // store 1 throughout.
        const qint64 storeId = index % 4 == 1 ? 99 : index < 1'000 && index % 4 == 3 ? 4 : 1;
        rows.append(
            DashboardExport{.storeId = index % 4 == 2 ? std::nullopt : std::optional(storeId),
                            .numberOfAttempts = 1,
                            .lastSuccessfulTransferDate = early,
                            .lastErrorTransferDate = early});
    }
    // Indexes 8 and 199,996 are both rows of store 1 and hold the same moment with different
    // offsets. They lie near the two ends, so the tie has to be settled between pieces, in favour
    // of the later row.
    rows[8].lastSuccessfulTransferDate = latest;
    rows[count - 4].lastSuccessfulTransferDate =
        IsoDateTime{latest.dateTime.toTimeZone(QTimeZone(3600)), 0, true};
    // A single latest error in the middle of the list, also in a row of store 1.
    rows[count / 2].lastErrorTransferDate = latest;
    // The one row of store 2. Index 199,998 leaves remainder 2, so it replaces a row without a
    // store and the counts of the other stores stay as they were.
    rows[count - 2] = row(2, 6, std::nullopt, early, "late");
    // Half of the rows minus the 250 that went to store 4: 100,000 - 250 = 99,750.
    const qint64 storeOneRows = count / 2 - 250;

    const DashboardData data = StoreCubit::aggregateDashboardData(
        {Store{.id = 3}, Store{.id = 2}, Store{.id = 1}, Store{.id = 4}}, rows);

    // The keys follow the order of the stores passed in and are not sorted by id.
    QCOMPARE(data.keys(), (QList<qint64>{3, 2, 1, 4}));
    QCOMPARE(summaryOf(data, 3), std::nullopt);
    DashboardExport onlyRow = rows.at(count - 2);
    QCOMPARE(summaryOf(data, 2), onlyRow);
    DashboardExport first = rows.first();
    // Every row of store 1 has one attempt, so the sum equals the number of its rows.
    first.numberOfAttempts = storeOneRows;
    first.lastSuccessfulTransferDate = rows.at(count - 4).lastSuccessfulTransferDate;
    first.lastErrorTransferDate = latest;
    QCOMPARE(summaryOf(data, 1), first);
    // The comparison above takes equal moments with different offsets as equal, so the winner of
    // the tie has to be checked by its offset.
    QCOMPARE(summaryOf(data, 1)->lastSuccessfulTransferDate->dateTime.offsetFromUtc(), 3600);
    QCOMPARE(summaryOf(data, 4)->numberOfAttempts, 250);
}

void TestHolderLoads::failedGetStoresReportsTheFirstFailure_data() {
    QTest::addColumn<bool>("storesFail");
    QTest::addColumn<bool>("statisticsFail");
    QTest::addColumn<QString>("error");

    QTest::newRow("stores") << true << false << "503";
    // With both calls failing, the error of the stores call (503) is reported and not that of the
    // statistics (502).
    QTest::newRow("both") << true << true << "503";
}

void TestHolderLoads::failedGetStoresReportsTheFirstFailure() {
    QFETCH(bool, storesFail);
    QFETCH(bool, statisticsFail);
    QFETCH(QString, error);
    StoreCubit stores;
    // A successful load first, so there are lists that the failing one must keep.
    QCoro::waitFor(stores.getStores());
    const StoreCubitState loaded = stores.state();
    if (storesFail)
        backend().script("GET", "/Stores", FakeResponse::empty(503));
    if (statisticsFail)
        backend().script("GET", "/Events/export", FakeResponse::empty(502));
    // Drops the requests of the first load, so the count below covers the second alone.
    backend().clearRequests();

    QCoro::waitFor(stores.getStores());

    // The statistics are asked for whatever the stores call gave.
    QCOMPARE(backend().requestsTo("GET", "/Events/export").size(), 1);
    StoreCubitState expected = loaded;
    QVERIFY(stores.state().errorMessage);
    QVERIFY2(stores.state().errorMessage->contains(error),
             qPrintable(*stores.state().errorMessage));
    // The message is the one difference allowed. Comparing the whole state then shows that the
    // lists, the dashboard data and the loading flag are as they were before the failure.
    expected.errorMessage = stores.state().errorMessage;
    QCOMPARE(stores.state(), expected);
}

void TestHolderLoads::getSettingsStates_data() {
    QTest::addColumn<qint64>("ovenId");
    QTest::addColumn<bool>("scripted");
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<bool>("withOven");
    QTest::addColumn<bool>("withSettings");

    QJsonObject bare = ovenJson(7, "bare", 1);
    QTest::newRow("oven with settings") << qint64(3) << false << FakeResponse() << true << true;
    // An oven without settings is a valid answer: the oven is kept and no error is set.
    QTest::newRow("oven without settings")
        << qint64(7) << true << FakeResponse::json(200, bare) << true << false;
    QTest::newRow("unknown oven") << qint64(99) << false << FakeResponse() << false << false;
    // A success status without a body counts as a failed load: no oven is kept and an error is
    // set.
    QTest::newRow("answer without body")
        << qint64(7) << true << FakeResponse::empty(200) << false << false;
}

void TestHolderLoads::getSettingsStates() {
    QFETCH(qint64, ovenId);
    QFETCH(bool, scripted);
    QFETCH(FakeResponse, answer);
    QFETCH(bool, withOven);
    QFETCH(bool, withSettings);
    if (scripted)
        backend().script("GET", QString("/Ovens/%1/settings").arg(ovenId), answer);
    OvenSettingsCubit settings;
    // Settings of another oven, loaded before, must not stay in place of a failed load.
    QCoro::waitFor(settings.getSettings(1));
    QVERIFY(settings.state().ovenSettings);
    // Attached after oven 1 has loaded, so it sees the second load alone.
    StateLog log(settings);

    QCoro::waitFor(settings.getSettings(ovenId));

    // One loading state and one final state, where the list loads above emit three.
    QCOMPARE(log.states().size(), 2);
    OvenSettingsCubitState loading = log.states().first();
    QCOMPARE(loading.isLoading, true);
    loading.isLoading = false;
    // The previous oven stays in the state while the next one loads; the final state replaces it,
    // or clears it on failure.
    QCOMPARE(loading.oven->id, 1);
    const OvenSettingsCubitState& done = log.states().last();
    QCOMPARE(done.isLoading, false);
    QCOMPARE(done.oven.has_value(), withOven);
    QCOMPARE(done.ovenSettings.has_value(), withSettings);
    if (withOven)
        QCOMPARE(done.oven->id, ovenId);
    // The settings are held twice, on their own and inside the oven, and the two must agree.
    if (withSettings)
        QCOMPARE(done.ovenSettings, done.oven->ovenSettings);
    QCOMPARE(done.errorMessage.has_value(), !withOven);
}

void TestHolderLoads::getSettingsKeepsAnEarlierError() {
    OvenSettingsCubit settings;
    // No oven has id 99, so this load fails and leaves the error that the next one must keep.
    QCoro::waitFor(settings.getSettings(99));
    const std::optional<QString> failure = settings.state().errorMessage;
    QVERIFY(failure);

    QCoro::waitFor(settings.getSettings(2));

    QCOMPARE(settings.state().errorMessage, failure);
    QVERIFY(settings.state().ovenSettings);
    QCOMPARE(settings.state().oven->id, 2);
}

void TestHolderLoads::getSettingsDropsAnOvertakenAnswer() {
    // The first oven's settings come late, after the user has moved on to the second oven.
    FakeBackend& backend = world().backend();
    // The late answer reuses the backend's own record of oven 1. It is complete and valid, so it
    // can be dropped only for being overtaken.
    for (const QJsonValue& oven : backend.collection("Ovens")) {
        if (oven["id"].toInteger() == 1)
            backend.script("GET", "/Ovens/1/settings",
                           FakeResponse::json(200, oven).withDelay(300));
    }
    OvenSettingsCubit settings;
    StateLog log(settings);

    // A QCoro task starts running when it is called, so the request for oven 1 goes out before the
    // one for oven 2.
    QCoro::Task<> overtaken = settings.getSettings(1);
    QCoro::waitFor(settings.getSettings(2));
    // The late answer has to arrive before the checks, or they would pass without ever having met
    // it.
    QCoro::waitFor(overtaken);

    QCOMPARE(backend.requestsTo("GET", "/Ovens/1/settings").size(), 1);
    QCOMPARE(settings.state().oven->id, 2);
    QCOMPARE(settings.state().ovenSettings, settings.state().oven->ovenSettings);
    QCOMPARE(settings.state().isLoading, false);
    // Looks at each state on the way and not just the last, since showing oven 1 for a moment
    // would also be wrong.
    for (const OvenSettingsCubitState& state : log.states())
        QVERIFY(!state.oven || state.oven->id == 2);
}

void TestHolderLoads::holderDestroyedWhileWaitingStaysQuiet_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<LoadStart>("start");

    // The method and path in a row must be those of a request its operation makes, because the
    // test delays that answer and counts that request.
    QTest::newRow("regions") << QByteArray("GET") << "/Region"
                             << startOn<RegionsCubit>([](RegionsCubit& h) { return h.getAll(); });
    QTest::newRow("retail chains")
        << QByteArray("GET") << "/RetailChain"
        << startOn<RetailChainCubit>([](RetailChainCubit& h) { return h.getAll(); });
    QTest::newRow("ovens") << QByteArray("GET") << "/Ovens"
                           << startOn<OvenCubit>([](OvenCubit& h) { return h.getOvens(1); });
    QTest::newRow("stores") << QByteArray("GET") << "/Stores"
                            << startOn<StoreCubit>([](StoreCubit& h) { return h.getStores(); });
    QTest::newRow("oven settings")
        << QByteArray("GET") << "/Ovens/1/settings"
        << startOn<OvenSettingsCubit>([](OvenSettingsCubit& h) { return h.getSettings(1); });
    QTest::newRow("recipe download")
        << QByteArray("GET") << "/Recipes/complete"
        << startOn<RecipeCubit>([](RecipeCubit& h) { return h.getRecipes(); });
    QTest::newRow("recipe upload")
        << QByteArray("POST") << "/Recipes"
        << startOn<RecipeCubit>([](RecipeCubit& h) { return h.createChanges("late"); });
    QTest::newRow("user event") << QByteArray("POST") << "/Events"
                                << startOn<UserEventCubit>(
                                       [](UserEventCubit& h) { return h.createOne(UserEvent{}); });
    QTest::newRow("login") << QByteArray("POST") << "/Users/login"
                           << startOn<AuthCubit>([](AuthCubit& h) { return h.login("a", "b"); });
}

void TestHolderLoads::holderDestroyedWhileWaitingStaysQuiet() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(LoadStart, start);
    // The delay keeps the load suspended on its request while the holder is destroyed.
    backend().script(method, path, FakeResponse::json(200, QJsonArray()).withDelay(50));
    PendingLoad pending = start();

    pending.holder.reset();

    // The answer arrives for a holder that is gone: the load ends without touching it.
    QCoro::waitFor(pending.load);
    // Shows that the load had really sent its request, and did not end early or ask again once the
    // holder was gone.
    QCOMPARE(backend().requestsTo(method, path).size(), 1);
}
