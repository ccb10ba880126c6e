#include "core/app/app_scope.h"
#include "ui/app/app_router.h"
