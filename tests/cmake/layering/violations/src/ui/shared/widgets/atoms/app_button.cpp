#include "core/shared/cubit.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/shared/styles/app_theme.h"
