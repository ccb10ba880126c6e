#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/data/models/user/user.h"
#include "core/data/repositories/data_repository.h"
#include "core/data/repositories/repository_support/answer_reading.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The login, the scoped re-login and the user accounts. It has no token interceptor: every
// operation writes "Authorization" on its own client (login writes none), so a repository
// serves one operation.
class UserRepository : public DataRepository {
public:
    using DataRepository::DataRepository;

    // Status 200 only. data: the user with the name sent, the answer's token, store, retail
    // chain and permissions; no region, no local id. A token that is not a header value
    // (visible ASCII, blanks and tabs only between) makes the answer unreadable. A failure
    // gives the error body's "message" when it has one.
    QCoro::Task<DataRepositoryResult<AuthenticatedUser>> login(QString username, QString password);
    // As login, for the scope given by the ids; a failure always gives the call's own text.
    QCoro::Task<DataRepositoryResult<AuthenticatedUser>>
    loginAdmin(QString username, QString password, std::optional<qint64> regionId,
               std::optional<qint64> retailChainId, QString authorization);

    QCoro::Task<DataRepositoryResult<QList<User>>> getAll(QString authorization);
    // Status 200 only, with the stored token. The body is the user without "userRole" and with
    // "confirmPassword" (the password) added.
    QCoro::Task<DataRepositoryResult<User>> createOne(User user);
    QCoro::Task<DataRepositoryResult<User>> updateOne(User user);
    QCoro::Task<DataRepositoryResult<NoData>> deleteOne(User user);

private:
    QCoro::Task<DataRepositoryResult<AuthenticatedUser>>
    postLogin(QString address, QString username, QString password, BodyMessage useBodyMessage);
    void authorize(const QString& authorization);
    void authorizeWithStoredToken();

    EndpointsMapper m_endpoints;
};
