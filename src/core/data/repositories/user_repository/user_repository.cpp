/*
 * Logs users in and manages user records, setting the Authorization header on the shared client
 * where a call needs it. Both logins meet in postLogin, which accepts status 200 only and has
 * readLoginAnswer check the body before an AuthenticatedUser is built. getAll and loginAdmin use
 * the authorization their caller passes, while the create, update and delete calls take the token
 * from the local database. The header is client state and not an argument of the request, so it
 * has to be set before the request starts.
 */
#include "core/data/repositories/user_repository/user_repository.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/local/local_database.h"
#include "core/data/repositories/repository_support/delete_by_id.h"
#include "core/foundation/service_registry.h"

#include <algorithm>

namespace {
// The token goes into a header of every later request, byte for byte: a header value may
// hold blanks and tabs between visible ASCII characters, nothing else. A line break would
// start a header of the server's choosing, a NUL would cut it, and the receiver would strip
// blanks at either end.
bool isHeaderValue(const QString& token) {
    // The range is 0x21 to 0x7E, so "ab cd" passes as a token while "ab " fails on its last
    // character.
    const auto visible = [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; };
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // The empty test must come first, since front() and back() need at least one character.
    return !token.isEmpty() && visible(token.front()) && visible(token.back()) &&
           std::all_of(token.cbegin(), token.cend(),
                       [&](QChar c) { return visible(c) || blank(c); });
}

// The username is the one used to log in, not one from the answer. The two ids may be missing and
// then stay empty, and missing permissions count as an empty text; the token is required.
JsonResult<AuthenticatedUser> readLoginAnswer(const QString& username, const QJsonValue& answer) {
    if (!answer.isObject())
        return JsonError{QStringLiteral("the login answer is not a JSON object")};
    JsonObjectReader read(answer.toObject(), "LoginAnswer");
    const QString token = read.text("token");
    const std::optional<qint64> storeId = read.optionalInteger("storeId");
    const std::optional<qint64> retailChainId = read.optionalInteger("retailChainId");
    const QString permissions = read.text("permissions", QString());
    // The reader collects failures while the fields are read, so they are looked at once here,
    // before any value is used; the empty user only gives the result its type.
    if (read.failed())
        return read.result(AuthenticatedUser{});
    if (!isHeaderValue(token))
        return JsonError{QStringLiteral("LoginAnswer: \"token\" must be visible ASCII characters, "
                                        "with blanks or tabs only between them")};
    return AuthenticatedUser{.username = username,
                             .token = token,
                             .permissions = AuthenticatedUser::computePermissions(permissions),
                             .storeId = storeId,
                             .retailChainId = retailChainId};
}

QByteArray loginBody(const QString& username, const QString& password) {
    OrderedJsonObject body;
    body.insert("username", username).insert("password", password);
    return body.toJsonText();
}

// What is sent differs from the user's own JSON: userRole is left out and the password is repeated
// as confirmPassword.
QByteArray userBody(const User& user) {
    OrderedJsonObject body = user.toJson();
    body.remove(QStringLiteral("userRole"));
    body.insert("confirmPassword", user.password);
    return body.toJsonText();
}
} // namespace

QCoro::Task<DataRepositoryResult<AuthenticatedUser>> UserRepository::login(QString username,
                                                                           QString password) {
    // No authorize call here: login leaves the client's Authorization header as it is.
    return postLogin(m_endpoints.login(), std::move(username), std::move(password),
                     BodyMessage::Use);
}

QCoro::Task<DataRepositoryResult<AuthenticatedUser>>
UserRepository::loginAdmin(QString username, QString password, std::optional<qint64> regionId,
                           std::optional<qint64> retailChainId, QString authorization) {
    // Must precede postLogin, whose request would otherwise go out with the previous header. The
    // failure text is the call's own, as the error body's "message" is ignored here.
    authorize(authorization);
    return postLogin(m_endpoints.loginAdmin(regionId, retailChainId), std::move(username),
                     std::move(password), BodyMessage::Ignore);
}

QCoro::Task<DataRepositoryResult<QList<User>>> UserRepository::getAll(QString authorization) {
    authorize(authorization);
    co_return co_await requestList<User>(HttpMethod::Get, m_endpoints.users());
}

QCoro::Task<DataRepositoryResult<User>> UserRepository::createOne(User user) {
    authorizeWithStoredToken();
    const auto answer = co_await post(m_endpoints.users(), JsonBody::fromText(userBody(user)));
    // A 201 counts as a failure here, even though the request was a create.
    co_return recordRead<User>(requireStatus200(answer, BodyMessage::Use));
}

QCoro::Task<DataRepositoryResult<User>> UserRepository::updateOne(User user) {
    authorizeWithStoredToken();
    const auto answer = co_await put(m_endpoints.users(), JsonBody::fromText(userBody(user)));
    co_return recordRead<User>(requireStatus200(answer, BodyMessage::Use));
}

QCoro::Task<DataRepositoryResult<NoData>> UserRepository::deleteOne(User user) {
    authorizeWithStoredToken();
    // The id goes into the address; the lambda is handed over by value and uses this repository's
    // endpoints.
    return deleteById(*this, user.id, [this](qint64 id) { return m_endpoints.usersId(id); });
}

// Takes its strings by value because login and loginAdmin return the task without awaiting it, and
// username is still needed after the request.
QCoro::Task<DataRepositoryResult<AuthenticatedUser>>
UserRepository::postLogin(QString address, QString username, QString password,
                          BodyMessage useBodyMessage) {
    const auto answer = requireStatus200(
        co_await post(std::move(address), JsonBody::fromText(loginBody(username, password))),
        useBodyMessage);
    if (!answer.isSuccess())
        co_return DataRepositoryResult<AuthenticatedUser>{.message = answer.message};
    // A 200 without a body becomes a null JSON value, which readLoginAnswer refuses as not being
    // an object.
    auto user = readLoginAnswer(username, answer.data.value_or(QJsonValue()));
    if (!user)
        co_return DataRepositoryResult<AuthenticatedUser>{.message =
                                                              unreadableAnswer(user.error())};
    co_return DataRepositoryResult<AuthenticatedUser>{.data = std::move(user).value()};
}

// An empty value is still sent: the header must be present, only without a token.
void UserRepository::authorize(const QString& authorization) {
    // Starting from "" keeps the value non-null even when authorization is a null or empty string.
    QByteArray value("");
    value += authorization.toUtf8();
    client().setHeader("Authorization", value);
}

// Read when the operation starts, so a login or log-out in between takes effect.
void UserRepository::authorizeWithStoredToken() {
    const auto database = ServiceRegistry::instance().get<LocalDatabase>();
    // A missing database and a missing token are treated alike: both give the empty header value.
    authorize(database ? database->storedToken().value_or(QString()) : QString());
}
