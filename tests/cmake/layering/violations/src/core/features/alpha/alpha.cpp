#include "alpha.h"

#include "../beta/beta.h"
#include "core/app/app_scope.h"
#include "core/features/beta/beta.h"
#include "core/shared/cubit.h"
