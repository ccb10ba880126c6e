#pragma once

#include "core/data/models/region/region.h"
#include "core/data/repositories/repository_support/record_resource_repository.h"

// The regions on the back-end: getAll, createOne, updateOne, deleteOne.
class RegionRepository : public RecordResourceRepository<Region, &EndpointsMapper::region,
                                                         &EndpointsMapper::regionId> {
public:
    using RecordResourceRepository::RecordResourceRepository;
};
