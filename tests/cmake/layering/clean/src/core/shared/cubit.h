#pragma once

#include "core/data/repositories/data_repository_result.h"
#include "core/foundation/outcome.h"
#include "core/l10n/app_localizations.h"
