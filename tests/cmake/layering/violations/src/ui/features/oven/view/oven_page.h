#pragma once

#include "ui/app/child_route_host.h"
