/*
 * Moves the logged-in user between three places: the back-end's answer, the one stored login
 * record and the cubit state. Every operation that changes the user touches the database first and
 * the state second, so after a failed write a login or an edit leaves the user in the state as it
 * was. The two logins wait for the network through forThisUser, whose empty result means that the
 * answer no longer counts and the state must be left alone. Log-out is what drops such answers,
 * while the start-up restore works from the stored record without any request.
 */
#include "core/features/auth/cubit/auth_cubit.h"

#include "core/data/local/local_database.h"
#include "core/data/repositories/user_repository/user_repository.h"
#include "core/foundation/service_registry.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace {
const QString userIsNull = QStringLiteral("USER_IS_NULL");
const QString noDatabase = QStringLiteral("The local database is not open");
const QString holderGone = QStringLiteral("The login state holder was destroyed");
const QString loggedOutMeanwhile =
    QStringLiteral("Logged out before the back-end answered: the login was not taken");

// Looked up anew for each operation and null when no database is registered, so callers test it.
// Holding the returned pointer keeps the database alive until the operation ends.
std::shared_ptr<LocalDatabase> database() {
    return ServiceRegistry::instance().get<LocalDatabase>();
}

// The user is turned into a record before the database is touched: if that conversion fails, the
// login stored earlier is still there.
Outcome<qint64> storeAsOnlyLogin(LocalDatabase& database, const AuthenticatedUser& user) {
    const Outcome<AuthenticatedUserIsar> record =
        AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    if (!record.ok())
        return Outcome<qint64>::failure(record.error);
    return database.replaceAuthenticatedUser(*record.value);
}

// Rewrites the stored login as change says, keeping its id; fails without a stored login.
Outcome<void> rewriteStoredLogin(const QString& withoutLogin,
                                 const std::function<void(AuthenticatedUser&)>& change) {
    const auto local = database();
    if (!local)
        return Outcome<void>::failure(noDatabase);
    const Outcome<AuthenticatedUserIsar> stored = local->firstAuthenticatedUser();
    if (!stored.ok())
        return Outcome<void>::failure(stored.error);
    // A read that works but finds nothing is no error of the database, so it gets the caller's own
    // text instead of the read's error.
    if (!stored.value)
        return Outcome<void>::failure(withoutLogin);
    AuthenticatedUser user = stored.value->toEntity(local->dataProtection());
    change(user);
    const Outcome<qint64> written = storeAsOnlyLogin(*local, user);
    return written.ok() ? Outcome<void>::success() : Outcome<void>::failure(written.error);
}

// The region is not asked for. A plain login's answer carries none, so requiring it would throw
// such a login away at the next start.
bool isComplete(const AuthenticatedUser& user) {
    return user.retailChainId && user.storeId && !user.token.isEmpty();
}
} // namespace

AuthCubit::AuthCubit(QObject* parent)
    : Cubit(AuthCubitState{}, parent) {}

QCoro::Task<std::optional<AuthenticatedUser>> AuthCubit::login(QString username, QString password) {
    setLoading(true);
    // A local of the coroutine, so it lives on in the frame while the answer is awaited.
    UserRepository repository;
    const auto result =
        co_await forThisUser(repository.login(std::move(username), std::move(password)));
    // No state change here: either the log-out has already ended the loading, or this object no
    // longer exists.
    if (!result)
        co_return std::nullopt;
    co_return finishLogin(*result);
}

std::optional<AuthenticatedUser>
AuthCubit::finishLogin(const DataRepositoryResult<AuthenticatedUser>& result) {
    if (!result.isSuccess()) {
        failLogin(*result.message);
        return std::nullopt;
    }
    if (!result.data) {
        failLogin(userIsNull);
        return std::nullopt;
    }
    const auto local = database();
    // Stored before the state shows the user. A missing database is turned into a failed write, so
    // both cases end in the one branch below.
    const Outcome<qint64> stored =
        local ? storeAsOnlyLogin(*local, *result.data) : Outcome<qint64>::failure(noDatabase);
    if (!stored.ok()) {
        // Without a stored token no later request would be authorised.
        failLogin(stored.error);
        return std::nullopt;
    }
    update([&result](AuthCubitState& state) {
        state.user = result.data;
        state.isLoading = false;
    });
    return result.data;
}

QCoro::Task<Outcome<AuthenticatedUser>> AuthCubit::loginAdmin(QString username, QString password,
                                                              std::optional<qint64> regionId,
                                                              std::optional<qint64> retailChainId) {
    setLoading(true);
    // Copied before the wait, because the user in the state can change during it. Without a user
    // the token is empty and the request still goes out.
    const QString authorization = state().user ? state().user->token : QString();
    UserRepository repository;
    // This object can be destroyed during the wait. The pointer then turns null, which tells that
    // case from a log-out without touching a member.
    const QPointer<AuthCubit> alive(this);
    const auto result = co_await forThisUser(repository.loginAdmin(
        std::move(username), std::move(password), regionId, retailChainId, authorization));
    if (!result)
        co_return Outcome<AuthenticatedUser>::failure(alive ? loggedOutMeanwhile : holderGone);
    if (!result->isSuccess() || !result->data) {
        setLoading(false);
        // An answer that succeeded but brought no user may have no message, hence the fallback.
        // The text goes to the caller and errorMessage stays as it was.
        co_return Outcome<AuthenticatedUser>::failure(result->message.value_or(userIsNull));
    }
    const AuthenticatedUser& scoped = *result->data;
    const Outcome<void> written =
        rewriteStoredLogin(QStringLiteral("Unauthenticated user cannot log in as admin"),
                           [&scoped](AuthenticatedUser& stored) {
                               // Five fields are taken from the answer; whatever else the stored
                               // login holds, its local id included, stays.
                               stored.permissions = scoped.permissions;
                               stored.token = scoped.token;
                               stored.storeId = scoped.storeId;
                               stored.retailChainId = scoped.retailChainId;
                               stored.regionId = scoped.regionId;
                           });
    if (!written.ok()) {
        setLoading(false);
        co_return Outcome<AuthenticatedUser>::failure(written.error);
    }
    update([&scoped](AuthCubitState& state) {
        state.user = scoped;
        state.isLoading = false;
    });
    co_return Outcome<AuthenticatedUser>::success(scoped);
}

QCoro::Task<Outcome<void>> AuthCubit::updateUser(AuthenticatedUser user) {
    setLoading(true);
    const Outcome<void> written =
        rewriteStoredLogin(QStringLiteral("Unauthenticated user cannot be updated"),
                           [&user](AuthenticatedUser& stored) {
                               // The assignment replaces every field, so the local id is saved
                               // around it: with 7 stored and none in user, the record still has 7
                               // afterwards.
                               const std::optional<qint64> localId = stored.localId;
                               stored = user;
                               stored.localId = localId;
                           });
    // One update serves both outcomes: loading ends either way, but the user changes only after a
    // successful write.
    update([&written, &user](AuthCubitState& state) {
        if (written.ok())
            state.user = user;
        state.isLoading = false;
    });
    co_return written;
}

QCoro::Task<bool> AuthCubit::logout() {
    // A login or re-login still on its way answers for the session that ends here: its answer
    // must not write its token into the next login, and the form must not wait for it.
    dropAnswersOnTheirWay();
    const auto local = database();
    // Without a database the result is false, since nothing was deleted. The state is cleared
    // below in either case.
    const bool forgotten = local && local->clearAuthenticatedUsers().ok();
    update([](AuthCubitState& state) {
        state.user.reset();
        state.isLoading = false;
    });
    co_return forgotten;
}

QCoro::Task<std::optional<AuthenticatedUser>> AuthCubit::initializeAuth() {
    const auto local = database();
    if (!local)
        co_return std::nullopt;
    const Outcome<AuthenticatedUserIsar> stored = local->firstAuthenticatedUser();
    // A failed read and a missing record both become none here and are then handled like an
    // incomplete login.
    const std::optional<AuthenticatedUser> user =
        stored.ok() && stored.value ? std::optional(stored.value->toEntity(local->dataProtection()))
                                    : std::nullopt;
    if (!user || !isComplete(*user)) {
        local->clearAuthenticatedUsers();
        co_return std::nullopt;
    }
    update([&user](AuthCubitState& state) { state.user = user; });
    co_return user;
}

// Sets the error and ends the loading in one update. The user is not touched, so a failed login
// does not log out whoever is in the state.
void AuthCubit::failLogin(const QString& errorMessage) {
    update([&errorMessage](AuthCubitState& state) {
        state.errorMessage = errorMessage;
        state.isLoading = false;
    });
}
