#pragma once

#include "../shared/cubit.h"
#include "core/data/http/http_error.h"
#include "core/foundation/utils/parallel_pieces.h"
