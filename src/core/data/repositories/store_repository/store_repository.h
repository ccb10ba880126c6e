#pragma once

#include "core/data/models/store/store.h"
#include "core/data/repositories/repository_support/record_resource_repository.h"

// The stores on the back-end: getAll, createOne, updateOne, deleteOne.
class StoreRepository
    : public RecordResourceRepository<Store, &EndpointsMapper::stores, &EndpointsMapper::storesId> {
public:
    using RecordResourceRepository::RecordResourceRepository;
};
