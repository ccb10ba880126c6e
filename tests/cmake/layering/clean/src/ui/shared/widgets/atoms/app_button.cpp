#include "core/shared/cubit.h"
#include "ui/shared/styles/app_theme.h"
