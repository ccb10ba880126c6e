#include "core/features/auth/cubit/auth_cubit.h"

#include "core/data/local/local_database.h"
#include "core/data/repositories/user_repository/user_repository.h"
#include "core/shared/service_registry.h"

#include <functional>
#include <memory>

namespace {
const QString kUserIsNull = QStringLiteral("USER_IS_NULL");
const QString kNoDatabase = QStringLiteral("The local database is not open");

std::shared_ptr<LocalDatabase> database() {
    return ServiceRegistry::instance().get<LocalDatabase>();
}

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
        return Outcome<void>::failure(kNoDatabase);
    const Outcome<AuthenticatedUserIsar> stored = local->firstAuthenticatedUser();
    if (!stored.ok())
        return Outcome<void>::failure(stored.error);
    if (!stored.value)
        return Outcome<void>::failure(withoutLogin);
    AuthenticatedUser user = stored.value->toEntity(local->dataProtection());
    change(user);
    const Outcome<qint64> written = storeAsOnlyLogin(*local, user);
    return written.ok() ? Outcome<void>::success() : Outcome<void>::failure(written.error);
}

bool isComplete(const AuthenticatedUser& user) {
    return user.retailChainId && user.storeId && !user.token.isEmpty();
}
} // namespace

AuthCubit::AuthCubit(QObject* parent)
    : Cubit(AuthCubitState{}, parent) {}

QCoro::Task<std::optional<AuthenticatedUser>> AuthCubit::login(QString username, QString password) {
    setLoading(true);
    UserRepository repository;
    co_return finishLogin(co_await repository.login(std::move(username), std::move(password)));
}

std::optional<AuthenticatedUser>
AuthCubit::finishLogin(const DataRepositoryResult<AuthenticatedUser>& result) {
    if (!result.isSuccess()) {
        failLogin(*result.message);
        return std::nullopt;
    }
    if (!result.data) {
        failLogin(kUserIsNull);
        return std::nullopt;
    }
    const auto local = database();
    const Outcome<qint64> stored =
        local ? storeAsOnlyLogin(*local, *result.data) : Outcome<qint64>::failure(kNoDatabase);
    if (!stored.ok()) {
        // Without a stored token no later request would be authorised.
        failLogin(stored.error);
        return std::nullopt;
    }
    auto next = state();
    next.user = result.data;
    next.isLoading = false;
    emitState(std::move(next));
    return result.data;
}

QCoro::Task<Outcome<AuthenticatedUser>> AuthCubit::loginAdmin(QString username, QString password,
                                                              std::optional<int> regionId,
                                                              std::optional<int> retailChainId) {
    setLoading(true);
    const QString authorization = state().user ? state().user->token : QString();
    UserRepository repository;
    const DataRepositoryResult<AuthenticatedUser> result = co_await repository.loginAdmin(
        std::move(username), std::move(password), regionId, retailChainId, authorization);
    if (!result.isSuccess() || !result.data) {
        setLoading(false);
        co_return Outcome<AuthenticatedUser>::failure(result.message.value_or(kUserIsNull));
    }
    const AuthenticatedUser& scoped = *result.data;
    const Outcome<void> written =
        rewriteStoredLogin(QStringLiteral("Unauthenticated user cannot log in as admin"),
                           [&scoped](AuthenticatedUser& stored) {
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
    auto next = state();
    next.user = scoped;
    next.isLoading = false;
    emitState(std::move(next));
    co_return Outcome<AuthenticatedUser>::success(scoped);
}

QCoro::Task<Outcome<void>> AuthCubit::updateUser(AuthenticatedUser user) {
    setLoading(true);
    const Outcome<void> written =
        rewriteStoredLogin(QStringLiteral("Unauthenticated user cannot be updated"),
                           [&user](AuthenticatedUser& stored) {
                               const std::optional<qint64> localId = stored.localId;
                               stored = user;
                               stored.localId = localId;
                           });
    auto next = state();
    if (written.ok())
        next.user = user;
    next.isLoading = false;
    emitState(std::move(next));
    co_return written;
}

QCoro::Task<bool> AuthCubit::logout() {
    const auto local = database();
    const bool forgotten = local && local->clearAuthenticatedUsers().ok();
    auto next = state();
    next.user.reset();
    emitState(std::move(next));
    co_return forgotten;
}

QCoro::Task<std::optional<AuthenticatedUser>> AuthCubit::initializeAuth() {
    const auto local = database();
    if (!local)
        co_return std::nullopt;
    const Outcome<AuthenticatedUserIsar> stored = local->firstAuthenticatedUser();
    const std::optional<AuthenticatedUser> user =
        stored.ok() && stored.value ? std::optional(stored.value->toEntity(local->dataProtection()))
                                    : std::nullopt;
    if (!user || !isComplete(*user)) {
        local->clearAuthenticatedUsers();
        co_return std::nullopt;
    }
    auto next = state();
    next.user = user;
    emitState(std::move(next));
    co_return user;
}

void AuthCubit::setLoading(bool isLoading) {
    auto next = state();
    next.isLoading = isLoading;
    emitState(std::move(next));
}

void AuthCubit::failLogin(const QString& errorMessage) {
    auto next = state();
    next.errorMessage = errorMessage;
    next.isLoading = false;
    emitState(std::move(next));
}
