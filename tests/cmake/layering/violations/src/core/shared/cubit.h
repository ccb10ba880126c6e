#pragma once

#include "ui/shared/styles/app_theme.h"
