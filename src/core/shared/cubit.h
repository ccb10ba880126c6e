#pragma once

#include <QObject>

#include <utility>

// The signal half of a state holder; templates cannot carry Q_OBJECT.
class CubitBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void stateChanged();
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
    void emitState(State next) {
        if (next == m_state)
            return;
        m_state = std::move(next);
        emit stateChanged();
    }

private:
    State m_state;
};
