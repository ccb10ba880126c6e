#pragma once

#include "core/data/local/local_database.h"
#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/shared/cubit.h"

#include <QList>
#include <QObject>

#include <optional>

class AuthCubit;

namespace auth_test {

// Every state a holder emits, in order.
template <typename Holder>
class StateLog {
public:
    using State = std::decay_t<decltype(std::declval<const Holder&>().state())>;

    explicit StateLog(Holder& holder) {
        QObject::connect(&holder, &CubitBase::stateChanged, &holder,
                         [this, &holder] { m_states.append(holder.state()); });
    }

    const QList<State>& states() const { return m_states; }

private:
    QList<State> m_states;
};

// Rows of AuthenticatedUserIsar, counted on a connection of its own.
int storedUserCount(const LocalDatabase& database);

// The stored login as the application reads it back; none when nothing is stored.
std::optional<AuthenticatedUser> storedUser(const LocalDatabase& database);

// Stores user as the only login record, as a finished login leaves it.
bool storeUser(LocalDatabase& database, const AuthenticatedUser& user);

// Logs in with the demo account of that name (its password is the name).
std::optional<AuthenticatedUser> logIn(AuthCubit& auth, const QString& name);

} // namespace auth_test
