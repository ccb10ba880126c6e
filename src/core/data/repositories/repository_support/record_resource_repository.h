#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/data/repositories/repository_support/delete_by_id.h"

#include <QCoro/QCoroTask>
#include <QList>

// The four operations that stores, regions and retail chains share, on the resource's two
// addresses: All for the list and the writes, ById for the delete. Writes carry the record's
// id in the body (0 for a new record), never in the address.
template <typename Record, QString (EndpointsMapper::*All)() const,
          QString (EndpointsMapper::*ById)(qint64) const>
class RecordResourceRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // A missing body is the empty list.
    QCoro::Task<DataRepositoryResult<QList<Record>>> getAll() {
        co_return co_await requestList<Record>(HttpMethod::Get, (m_endpoints.*All)());
    }

    // Status 200 only; a failure gives the error body's "message" when it has one.
    QCoro::Task<DataRepositoryResult<Record>> createOne(Record record) {
        const auto answer = co_await post((m_endpoints.*All)(), bodyOf(record));
        co_return recordRead<Record>(requireStatus200(answer, BodyMessage::Use));
    }

    QCoro::Task<DataRepositoryResult<Record>> updateOne(Record record) {
        const auto answer = co_await put((m_endpoints.*All)(), bodyOf(record));
        co_return recordRead<Record>(requireStatus200(answer, BodyMessage::Use));
    }

    QCoro::Task<DataRepositoryResult<NoData>> deleteOne(Record record) {
        return deleteById(*this, record.id, [this](qint64 id) { return (m_endpoints.*ById)(id); });
    }

private:
    static JsonBody bodyOf(const Record& record) {
        return JsonBody::fromText(record.toJson().toJsonText());
    }

    EndpointsMapper m_endpoints;
};
