/*
 * Answers the account requests from the JSON collections that the fake back-end holds, with no
 * state of its own. A login checks the credentials in the body and stores a session, and the admin
 * login then needs the token of such a session besides the credentials. Writes follow one path:
 * take a copy of the array, check the body, change the copy and hand it back with setCollection,
 * so a refused request leaves the stored data as it was. Accounts are answered through publicUser,
 * which blanks the password.
 */
#include "users_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "route_answers.h"

#include <QUuid>

namespace {
const QString usersCollection = QStringLiteral("Users");
const QString sessionsCollection = QStringLiteral("Sessions");

// Returns the account as stored, password included, so callers must not send it out whole. A body
// that is no object and a wrong password both give none, and the callers answer both with the same
// 401.
std::optional<QJsonObject> userWithCredentials(const FakeBackend& backend,
                                               const FakeRequest& request) {
    const std::optional<QJsonObject> body = objectBody(request);
    if (!body)
        return std::nullopt;
    const QJsonValue name = body->value(QLatin1String("username"));
    const QJsonValue password = body->value(QLatin1String("password"));
    for (const QJsonValue& user : backend.collection(usersCollection)) {
        const QJsonObject account = user.toObject();
        // Both must be strings, because a missing key yields an undefined value, which would equal
        // the undefined value of an account that lacks the same key.
        if (name.isString() && password.isString() &&
            account.value(QLatin1String("userName")) == name &&
            account.value(QLatin1String("password")) == password)
            return account;
    }
    return std::nullopt;
}

// The id of the user whose session the token opened; none for an unknown token.
std::optional<qint64> sessionUser(const FakeBackend& backend, const QByteArray& token) {
    for (const QJsonValue& session : backend.collection(sessionsCollection)) {
        if (session.toObject().value(QLatin1String("token")).toString().toUtf8() == token)
            return integerOf(session.toObject().value(QLatin1String("userId")));
    }
    return std::nullopt;
}

// The number in a query parameter, or the fallback. A missing parameter becomes an empty string,
// which fails to convert just as "abc" does, so both give the fallback, while "7" gives 7.
QJsonValue scope(const std::optional<QString>& query, const QJsonValue& fallback) {
    bool valid = false;
    const qint64 id = query.value_or(QString()).toLongLong(&valid);
    return valid ? QJsonValue(id) : fallback;
}

// scope: the region and retail chain that the token is narrowed to (the admin login); empty
// for a token that sees the whole organisation. The answer names the user's own ones otherwise.
FakeResponse openSession(FakeBackend& backend, const QJsonObject& user, const QJsonObject& scope) {
    // Id128 writes the UUID as 32 hex digits without braces or dashes, so a token is "demo." and
    // 32 characters, new for each login.
    const QString token = QStringLiteral("demo.") + QUuid::createUuid().toString(QUuid::Id128);
    QJsonObject session{{"token", token}, {"userId", user.value(QLatin1String("id"))}};
    for (auto it = scope.begin(); it != scope.end(); ++it)
        session.insert(it.key(), it.value());
    // The new session is added to the existing ones, so a second login does not replace the first
    // token.
    QJsonArray sessions = backend.collection(sessionsCollection);
    sessions.append(session);
    backend.setCollection(sessionsCollection, sessions);
    // Tests whether the key is there, not whether its value is null: a scope that holds null is
    // answered as null instead of falling back to the user's own id.
    const auto scoped = [&](const char* key) {
        return scope.contains(QLatin1String(key)) ? scope.value(QLatin1String(key))
                                                  : user.value(QLatin1String(key));
    };
    return FakeResponse::json(200, QJsonObject{
                                       {"token", token},
                                       {"permissions", user.value(QLatin1String("permissions"))},
                                       {"storeId", user.value(QLatin1String("storeId"))},
                                       {"retailChainId", scoped("retailChainId")},
                                       {"regionId", scoped("regionId")},
                                   });
}

FakeResponse login(FakeBackend& backend, const FakeRequest& request) {
    const std::optional<QJsonObject> user = userWithCredentials(backend, request);
    if (!user)
        return errorAnswer(401, QStringLiteral("INVALIDCREDENTIALS"));
    // With an empty scope the session stores only the token and the user id, and the answer
    // carries the user's own region and chain.
    return openSession(backend, *user, QJsonObject());
}

// Null counts as existing because it means no narrowing to a region or chain. Other values are
// looked up by their integer.
bool exists(const FakeBackend& backend, const QString& collection, const QJsonValue& id) {
    return id.isNull() || findById(backend.collection(collection), id.toInteger()).has_value();
}

// The same person again, for the region or retail chain chosen on the login steps.
FakeResponse loginAdmin(FakeBackend& backend, const FakeRequest& request) {
    const std::optional<QJsonObject> user = userWithCredentials(backend, request);
    if (!user)
        return errorAnswer(401, QStringLiteral("INVALIDCREDENTIALS"));
    // The token of the earlier login must belong to the account whose credentials are in the body.
    // An unknown token gives no id, which is unequal to the id of the account.
    if (sessionUser(backend, request.header("Authorization")) != integerOf(user->value("id")))
        return errorAnswer(401, QStringLiteral("UNAUTHORIZED"));
    // A parameter that is left out keeps the account's own region, and the chain below works
    // alike, so one of the two can be narrowed alone.
    const QJsonValue regionId =
        scope(request.queryValue(QStringLiteral("regionId")), user->value("regionId"));
    const QJsonValue retailChainId =
        scope(request.queryValue(QStringLiteral("retailChainId")), user->value("retailChainId"));
    // Checked before the session is opened, so an unknown region or chain leaves no session
    // behind.
    if (!exists(backend, QStringLiteral("Region"), regionId) ||
        !exists(backend, QStringLiteral("RetailChain"), retailChainId))
        return invalidData();
    return openSession(backend, *user,
                       QJsonObject{{"regionId", regionId}, {"retailChainId", retailChainId}});
}

// Accounts go out without their password and with their role.
QJsonObject publicUser(const FakeBackend& backend, QJsonObject user) {
    // The account was passed by value, so blanking the password here does not touch the stored
    // one. The key stays in the answer, with null as its value.
    user.insert(QStringLiteral("password"), QJsonValue::Null);
    const auto role = findById(backend.collection(QStringLiteral("UserRoles")),
                               user.value(QLatin1String("userRoleId")).toInteger());
    // The role is looked up for each answer and not stored with the account, so a changed role
    // shows at once. An id without a role gives null.
    user.insert(QStringLiteral("userRole"), role ? QJsonValue(*role) : QJsonValue::Null);
    return user;
}

// One field of the record with that id, or null when there is no such record. A null id converts
// to 0, so the null test is needed to keep a record numbered 0 from matching.
QJsonValue nameOf(const FakeBackend& backend, const QString& collection, const QJsonValue& id,
                  const char* key) {
    const auto record = findById(backend.collection(collection), id.toInteger());
    return id.isNull() || !record ? QJsonValue::Null : record->value(QLatin1String(key));
}

// The stored form of a written account; none when the body does not make one. A PUT
// without a password keeps the old one.
std::optional<QJsonObject> writtenUser(const FakeBackend& backend, const FakeRequest& request,
                                       const std::optional<QJsonObject>& previous) {
    std::optional<QJsonObject> user = objectBody(request);
    // The id is required even for a new account, although createUser then replaces it with one of
    // its own.
    if (!user || !integerOf(user->value("id")) || !textOf(user->value("userName")) ||
        !integerOf(user->value("userRoleId")))
        return std::nullopt;
    // When both keys are missing, both values are undefined and equal, which lets a PUT leave them
    // out. One missing and the other null are unequal and refused.
    const QJsonValue password = user->value("password");
    if (password != user->value("confirmPassword"))
        return std::nullopt;
    // Without a usable password the one of the previous account is taken over; a new account has
    // none to take, so it is refused.
    if (!textOf(password)) {
        if (!previous)
            return std::nullopt;
        user->insert(QStringLiteral("password"), previous->value("password"));
    }
    // The confirmation has served its purpose, and publicUser adds the role afresh, so neither is
    // stored.
    user->remove(QStringLiteral("confirmPassword"));
    user->remove(QStringLiteral("userRole"));
    // The names are copied from the store and the chain when the account is written, replacing
    // whatever the body sent. A later rename shows only after the account is written again.
    user->insert(QStringLiteral("storeName"),
                 nameOf(backend, QStringLiteral("Stores"), user->value("storeId"), "storeName"));
    user->insert(QStringLiteral("retailChainName"), nameOf(backend, QStringLiteral("RetailChain"),
                                                           user->value("retailChainId"), "name"));
    return user;
}

// The entry with the user's own id is skipped, so an update that keeps its name does not clash
// with itself. The comparison is exact: "Anna" and "anna" are two names.
bool nameTaken(const QJsonArray& users, const QJsonObject& user) {
    for (const QJsonValue& other : users) {
        if (other.toObject().value("userName") == user.value("userName") &&
            other.toObject().value("id") != user.value("id"))
            return true;
    }
    return false;
}

FakeResponse createUser(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray users = backend.collection(usersCollection);
    // There is no previous account to pass, which makes the password mandatory here.
    std::optional<QJsonObject> user = writtenUser(backend, request, std::nullopt);
    if (!user || nameTaken(users, *user))
        return invalidData();
    user->insert(QStringLiteral("id"), nextId(users));
    users.append(*user);
    backend.setCollection(usersCollection, users);
    return FakeResponse::json(200, publicUser(backend, *user));
}

FakeResponse updateUser(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray users = backend.collection(usersCollection);
    const auto body = objectBody(request);
    // A body that is no object gives -1 and so the answer is "not found", not "invalid data".
    const qsizetype index = body ? indexOfId(users, body->value("id").toInteger()) : -1;
    if (index < 0)
        return notFound();
    // The written account replaces the stored one whole: apart from the password, a field that the
    // body leaves out is gone afterwards.
    const std::optional<QJsonObject> user =
        writtenUser(backend, request, users.at(index).toObject());
    if (!user || nameTaken(users, *user))
        return invalidData();
    users.replace(index, *user);
    backend.setCollection(usersCollection, users);
    return FakeResponse::json(200, publicUser(backend, *user));
}

FakeResponse deleteUser(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray users = backend.collection(usersCollection);
    // A path without a usable id is looked up as 0, which ends in "not found" as long as no
    // account has that id.
    const qsizetype index = indexOfId(users, pathId(request).value_or(0));
    if (index < 0)
        return notFound();
    users.removeAt(index);
    backend.setCollection(usersCollection, users);
    return FakeResponse::empty(200);
}

FakeResponse allUsers(const FakeBackend& backend) {
    QJsonArray users;
    for (const QJsonValue& user : backend.collection(usersCollection))
        users.append(publicUser(backend, user.toObject()));
    return FakeResponse::json(200, users);
}
} // namespace

// The handlers keep a reference to the back-end, so it must stay alive and in place for as long as
// its routes can be called.
void addUsersRoutes(FakeBackend& backend) {
    backend.addRoute("POST", "/Users/login",
                     [&backend](const FakeRequest& request) { return login(backend, request); });
    backend.addRoute("POST", "/Users/adminlogin", [&backend](const FakeRequest& request) {
        return loginAdmin(backend, request);
    });
    backend.addRoute("GET", "/Users", [&backend](const FakeRequest&) { return allUsers(backend); });
    backend.addRoute("POST", "/Users", [&backend](const FakeRequest& request) {
        return createUser(backend, request);
    });
    backend.addRoute("PUT", "/Users", [&backend](const FakeRequest& request) {
        return updateUser(backend, request);
    });
    backend.addRoute("DELETE", "/Users/{id}", [&backend](const FakeRequest& request) {
        return deleteUser(backend, request);
    });
    backend.addRoute("GET", "/UserRoles", [&backend](const FakeRequest&) {
        return FakeResponse::json(200, backend.collection(QStringLiteral("UserRoles")));
    });
}
