#pragma once

#include "core/data/repositories/data_repository_result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>
#include <type_traits>
#include <utility>

// The signal half of a state holder; templates cannot carry Q_OBJECT.
class CubitBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void stateChanged();
};

// A state with the loading flag that setLoading sets.
template <typename State>
concept LoadingState = requires(State& state) {
    state.isLoading = true;
};

// A state holder: one immutable state value, replaced on every change.
// Screens connect to stateChanged() and render from state().
template <typename State>
class Cubit : public CubitBase {
public:
    const State& state() const { return m_state; }

protected:
    explicit Cubit(State initial, QObject* parent = nullptr)
        : CubitBase(parent)
        , m_state(std::move(initial)) {}

    // A state equal to the current one is dropped, so watchers rebuild only on real changes.
    void emitState(State next) { replaceState(next); }

    // Emits a copy of the current state as change(State&) leaves it.
    template <typename Change>
    void update(Change&& change) {
        State next = m_state;
        std::forward<Change>(change)(next);
        replaceState(next);
    }

    void setLoading(bool isLoading) requires LoadingState<State> {
        update([isLoading](State& state) { state.isLoading = isLoading; });
    }

    // How a holder's coroutine awaits: the task's value, or none when the holder was destroyed
    // meanwhile, in which case the coroutine returns at once without touching the holder.
    template <typename T>
    QCoro::Task<std::optional<T>> whileAlive(QCoro::Task<T> task) {
        const QPointer<CubitBase> alive(this);
        T value = co_await std::move(task);
        if (!alive)
            co_return std::nullopt;
        co_return std::optional<T>(std::move(value));
    }

    // As whileAlive, and none as well when the holder has been reset for the next user while
    // the task ran: an answer to the user before changes nothing of the next user's state.
    template <typename T>
    QCoro::Task<std::optional<T>> forThisUser(QCoro::Task<T> task) {
        const quint64 session = m_session;
        std::optional<T> value = co_await whileAlive(std::move(task));
        if (!value || session != m_session)
            co_return std::nullopt;
        co_return value;
    }

    // A load from the back-end: loading on, await call() for a DataRepositoryResult, loading
    // off, then the result's data (its default when none came) handed to apply(State&, data),
    // or the result's error text into errorMessage with everything else kept. Each emit starts
    // from the state current at that moment. Emits nothing after the await when the holder is
    // gone by then, or has been reset for the next user since. True when the data was applied.
    template <typename Call, typename Apply>
    QCoro::Task<bool> loadList(Call call, Apply apply) {
        setLoading(true);
        const auto result = co_await forThisUser(call());
        if (!result)
            co_return false;
        setLoading(false);
        if (!result->isSuccess()) {
            update([&result](State& state) { state.errorMessage = result->message; });
            co_return false;
        }
        using Data = typename decltype(result->data)::value_type;
        static_assert(
            std::is_same_v<std::remove_cvref_t<decltype(*result)>, DataRepositoryResult<Data>>);
        update([&result, &apply](State& state) { apply(state, result->data.value_or(Data())); });
        co_return true;
    }

    // The calls on their way, through forThisUser or loadList, change nothing when they answer.
    void dropAnswersOnTheirWay() { ++m_session; }

    // The initial state, and the loads on their way change nothing when they answer: their
    // answers belong to the user before.
    void resetForTheNextUser() {
        dropAnswersOnTheirWay();
        emitState(State{});
    }

private:
    // Moves the changed copy into place with no move before it: through a second move GCC
    // loses track of an optional that the change reset and warns that it may be unset.
    void replaceState(State& next) {
        if (next == m_state)
            return;
        m_state = std::move(next);
        emit stateChanged();
    }

    State m_state;
    quint64 m_session = 0; // counts dropAnswersOnTheirWay
};

// The call of a load that needs nothing but a repository's getAll: a new repository for each
// call, as the data layer expects.
template <typename Repository>
auto fetchAll() -> decltype(std::declval<Repository&>().getAll()) {
    Repository repository;
    co_return co_await repository.getAll();
}
