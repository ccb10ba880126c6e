#pragma once

#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"

#include <variant>

// A store or a statistics row, so that both can be values of one map (the per-store
// dashboard data). A closed variant keeps them as values, with equality, and without a
// common base that C++ could only use through pointers.
using Unionizable = std::variant<Store, DashboardExport>;
