/*
 * Looks up manual page numbers in a short list scanned from the front; pageOf compares whole
 * paths, case included, and its fallback equals the number of "home".
 */
#include "ui/features/oven/view/widgets/routes.h"

Routes::Routes()
    : m_routePages{
          {"home", 1},
          {"recipes", 2},
          {"recipe_category", 3},
          {"menu_transfer", 4},
          {"oven_settings", 5},
          {"regions", 6},
          {"retail_chains", 7},
          {"stores", 8},
          {"users", 9},
          {"system_settings", 10},
          {"support", 11},
      } {}

int Routes::pageOf(const QString& childPath) const {
    for (const auto& [path, page] : m_routePages) {
        if (path == childPath)
            return page;
    }
    return 1;
}
