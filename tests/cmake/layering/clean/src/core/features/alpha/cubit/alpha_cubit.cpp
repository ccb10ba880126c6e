#include "alpha_cubit.h"

#include "alpha.pb.h"
#include "core/data/models/oven/oven.h"
#include "core/features/alpha/cubit/state/alpha_state.h"
#include "core/shared/cubit.h"

#include <QObject>
