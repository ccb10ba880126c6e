#pragma once

#include "core/data/models/organisation_unit/organisation_unit.h"

struct RetailChainKind {
    static constexpr const char* recordName = "RetailChain";
};

// A retail chain of the organisation.
using RetailChain = OrganisationUnit<RetailChainKind>;
