/*
 * Checks how a state holder built on Cubit emits and keeps its state. CounterCubit covers the
 * plain case; ListCubit exposes update, setLoading and a load whose answer waits behind a Gate. A
 * test starts the load, changes or destroys the holder while the load is suspended, then opens the
 * gate and waits for the result. The emitted states are counted with a signal spy or collected by
 * record(), and compared through the states' defaulted equality.
 */
#include "core/data/repositories/data_repository_result.h"
#include "core/shared/cubit.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {
struct CounterState {
    int value = 0;
    bool operator==(const CounterState&) const = default;
};

class CounterCubit : public Cubit<CounterState> {
public:
    CounterCubit()
        : Cubit(CounterState{}) {}
    void set(int value) { emitState(CounterState{value}); }
};

// The tests build this with designated initialisers, which must follow the field order here; a
// field left out keeps its default, so isLoading is false unless it is named.
struct ListState {
    std::optional<QString> errorMessage;
    bool isLoading = false;
    QStringList items;
    std::optional<QString> selected;
    bool operator==(const ListState&) const = default;
};

using ListResult = DataRepositoryResult<QStringList>;

// Holds a waiting load until the test opens it.
class Gate : public QObject {
    Q_OBJECT
public:
    void open() { emit opened(); }

signals:
    void opened();
};

// A holder whose load waits until the test opens the gate and then gets the given answer;
// applied counts the lists taken into the state.
class ListCubit : public Cubit<ListState> {
public:
    explicit ListCubit(ListState initial = {})
        : Cubit(std::move(initial)) {}

    using Cubit::setLoading;
    using Cubit::update;

    // Not a coroutine itself: its parameters are gone once it returns, so the fetch step captures
    // the answer by value. The gate and the counter are held by pointer and reference and must
    // outlive the load.
    QCoro::Task<bool> load(Gate* gate, ListResult answer, int& applied) {
        return loadList(
            [gate, answer]() -> QCoro::Task<ListResult> {
                // The captures live in the lambda object, not in the coroutine frame, so the
                // callable has to stay alive until this resumes. An opening signalled before this
                // wait begins would be missed.
                co_await qCoro(gate, &Gate::opened);
                co_return answer;
            },
            [&applied](ListState& state, QStringList items) {
                // Touches the list only, so an error or a selection already in the given state is
                // left as it is.
                ++applied;
                state.items = std::move(items);
            });
    }
};

// Sets no message; std::nullopt makes an answer with neither data nor an error text.
ListResult success(std::optional<QStringList> items) {
    ListResult result;
    result.data = std::move(items);
    return result;
}

ListResult failure(const QString& message) {
    ListResult result;
    result.message = message;
    return result;
}

// Every state a holder emits, in order.
QList<ListState>* record(ListCubit& cubit) {
    // The list belongs to the holder: it is freed when the holder is destroyed, so callers must
    // neither delete it nor read it afterwards.
    auto* states = new QList<ListState>;
    QObject::connect(&cubit, &CubitBase::stateChanged, &cubit,
                     [states, &cubit] { states->append(cubit.state()); });
    QObject::connect(&cubit, &QObject::destroyed, [states] { delete states; });
    return states;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and must be
// used at global scope.
Q_DECLARE_METATYPE(ListResult)
Q_DECLARE_METATYPE(ListState)

class TestCubit : public QObject {
    Q_OBJECT
private slots:
    // The counter starts at 0, so set(0) changes nothing, and of the two set(3) calls only the
    // first emits.
    void equalStateIsNotEmitted() {
        CounterCubit cubit;
        QSignalSpy spy(&cubit, &CubitBase::stateChanged);
        cubit.set(0);
        QCOMPARE(spy.count(), 0);
        cubit.set(3);
        cubit.set(3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(cubit.state().value, 3);
    }

    void updateEmitsTheChangedCopyOnly() {
        ListCubit cubit(ListState{.items = {"a"}, .selected = "a"});
        QSignalSpy spy(&cubit, &CubitBase::stateChanged);

        cubit.update([](ListState& state) { state.items.append("b"); });
        QCOMPARE(cubit.state(), (ListState{.items = {"a", "b"}, .selected = "a"}));
        cubit.update([](ListState& state) { state.items.removeLast(); });
        // An edit that changes nothing must not emit. Of the five updates, the append, the removal
        // and the first reset change the state, which gives the three signals expected below.
        cubit.update([](ListState&) {});
        cubit.update([](ListState& state) { state.selected.reset(); });
        cubit.update([](ListState& state) { state.selected.reset(); });

        QCOMPARE(spy.count(), 3);
        QCOMPARE(cubit.state(), (ListState{.items = {"a"}}));
    }

    void setLoadingChangesOnlyTheFlag() {
        const ListState start{.errorMessage = "old", .items = {"a"}, .selected = "a"};
        ListCubit cubit(start);
        QSignalSpy spy(&cubit, &CubitBase::stateChanged);

        cubit.setLoading(true);
        ListState loading = start;
        loading.isLoading = true;
        QCOMPARE(cubit.state(), loading);
        cubit.setLoading(true);
        // The repeated true is silent, so on and off make two signals, and the state ends equal to
        // the start, old error included.
        cubit.setLoading(false);

        QCOMPARE(spy.count(), 2);
        QCOMPARE(cubit.state(), start);
    }

    void loadListStates_data() {
        QTest::addColumn<ListResult>("answer");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<ListState>("last");
        const ListState start{.errorMessage = "earlier", .items = {"kept"}};

        QTest::newRow("list replaces the list, the error stays")
            << success(QStringList{"x", "y"}) << true
            << ListState{.errorMessage = "earlier", .items = {"x", "y"}};
        QTest::newRow("no data counts as an empty list")
            << success(std::nullopt) << true << ListState{.errorMessage = "earlier"};
        QTest::newRow("error replaces the error, the list stays")
            << failure("DOWN") << false << ListState{.errorMessage = "DOWN", .items = {"kept"}};
    }

    // Each row gives the answer, whether it counts as applied, and the final state without the
    // edit made during the wait.
    void loadListStates() {
        QFETCH(ListResult, answer);
        QFETCH(bool, applied);
        QFETCH(ListState, last);
        ListCubit cubit(ListState{.errorMessage = "earlier", .items = {"kept"}});
        const QList<ListState>* states = record(cubit);
        Gate gate;

        int appliedLists = 0;
        auto load = cubit.load(&gate, answer, appliedLists);
        // The load runs up to the gate within the call itself, so the loading state is already
        // recorded here.
        QCOMPARE(states->size(), 1);
        QVERIFY(states->last().isLoading);
        // An edit made while the call waits survives: every emit starts from the state then.
        cubit.update([](ListState& state) { state.selected = "edited"; });
        gate.open();

        // Runs an event loop until the load is finished; its result tells whether a list was
        // taken, not merely that the call ended.
        QCOMPARE(QCoro::waitFor(load), applied);
        QCOMPARE(appliedLists, applied ? 1 : 0);
        // The table rows do not know about the edit made during the wait, so it is added to the
        // expected state here.
        last.selected = "edited";
        QList<bool> flags;
        for (const ListState& state : *states)
            flags.append(state.isLoading);
        // The four emits are loading on, the edit, and two with the flag off. The flag must
        // therefore already be down before the last change arrives.
        QCOMPARE(flags, (QList<bool>{true, true, false, false}));
        QCOMPARE(states->last(), last);
    }

    // Both kinds of answer are tried because each would write to a different part of the state.
    void holderDestroyedWhileItsLoadWaits_data() {
        QTest::addColumn<ListResult>("answer");
        QTest::newRow("success") << success(QStringList{"x"});
        QTest::newRow("failure") << failure("DOWN");
    }

    void holderDestroyedWhileItsLoadWaits() {
        QFETCH(ListResult, answer);
        Gate gate;
        // On the heap, so that it can be destroyed in the middle of the load; the gate and the
        // counter stay alive until the load has ended.
        auto* cubit = new ListCubit;
        QSignalSpy spy(cubit, &CubitBase::stateChanged);
        int applied = 0;
        auto load = cubit->load(&gate, answer, applied);
        QCOMPARE(spy.count(), 1); // loading on

        // Must come before the gate opens, so that the load resumes with its holder already gone.
        delete cubit;
        gate.open();

        // Without the guard the answer would go into the freed holder's state.
        QCOMPARE(QCoro::waitFor(load), false);
        // Holds for the success row too: a list that arrives for a destroyed holder is dropped.
        QCOMPARE(applied, 0);
    }
};

QTEST_GUILESS_MAIN(TestCubit)
#include "tst_cubit.moc"
