#pragma once

#include "core/data/models/organisation_unit/organisation_unit.h"

struct RegionKind {
    static constexpr const char* recordName = "Region";
};

// A region of the organisation.
using Region = OrganisationUnit<RegionKind>;
