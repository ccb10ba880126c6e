#include "core/features/alpha/cubit/alpha_cubit.h"
#include "core/features/beta/cubit/beta_cubit.h"
