#pragma once

#include "ui/shared/navigation/route_stack.h"
