#pragma once

#include "core/data/repositories/data_repository.h"
#include "core/data/repositories/repository_support/answer_reading.h"

#include <QCoro/QCoroTask>

// DELETE of the address that `address` makes of the id; the result carries only its message.
template <typename Address>
QCoro::Task<DataRepositoryResult<NoData>> deleteById(DataRepository& repository, qint64 id,
                                                     Address address) {
    co_return messageOnly(co_await repository.del(address(id)));
}
