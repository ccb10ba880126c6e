#pragma once

#include <QtGlobal>

// The ranges the menu editor keeps a row within.
namespace menu_row_limits {

// What the menu editor's category name field lets a person type.
inline constexpr qsizetype longestName = 32;

} // namespace menu_row_limits
