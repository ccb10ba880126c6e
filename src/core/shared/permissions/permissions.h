#pragma once

#include <QLatin1StringView>

// The rights the back-end grants a user, as its texts name them. A "view" right shows an
// administration page in the navigation; a "lockToggle" right unlocks a page for editing.
namespace permissions {

inline constexpr QLatin1StringView regionsView{"regions.screen.view"};
inline constexpr QLatin1StringView retailChainsView{"retailChains.screen.view"};
inline constexpr QLatin1StringView dashboardView{"dashboard.screen.view"};
inline constexpr QLatin1StringView usersView{"users.screen.view"};

inline constexpr QLatin1StringView regionsLockToggle{"regions.screen.lockToggle"};
inline constexpr QLatin1StringView retailChainsLockToggle{"retailChains.screen.lockToggle"};
inline constexpr QLatin1StringView dashboardLockToggle{"dashboard.screen.lockToggle"};
inline constexpr QLatin1StringView usersLockToggle{"users.screen.lockToggle"};
inline constexpr QLatin1StringView systemSettingsLockToggle{"systemSettings.screen.lockToggle"};
inline constexpr QLatin1StringView recipeLockToggle{"recipe.screen.lockToggle"};
inline constexpr QLatin1StringView categoryLockToggle{"category.screen.lockToggle"};
inline constexpr QLatin1StringView menuTransferLockToggle{"menuTransfer.screen.lockToggle"};

} // namespace permissions
