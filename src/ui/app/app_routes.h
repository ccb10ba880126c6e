#pragma once

#include "ui/app/app_route.h"

// The application's route table, top-level routes in order: "/oven" with its twelve
// children in the navigation's order, "/login", "/splash". A page is one row here, from its
// path to its view right; the router includes no page.
const QList<AppRoute>& appRoutes();
