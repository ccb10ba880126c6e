#pragma once

#include "core/data/models/retail_chain/retail_chain.h"
#include "core/data/repositories/repository_support/record_resource_repository.h"

// The retail chains on the back-end: getAll, createOne, updateOne, deleteOne.
class RetailChainRepository
    : public RecordResourceRepository<RetailChain, &EndpointsMapper::retailChains,
                                      &EndpointsMapper::retailChainsId> {
public:
    using RecordResourceRepository::RecordResourceRepository;
};
