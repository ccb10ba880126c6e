#include "core/data/endpoints/endpoints_mapper.h"

#include "core/configs/app_config.h"
#include "core/data/http/http_error.h"
#include "core/foundation/service_registry.h"
