#pragma once

// The two forms of the settings groups: radio buttons and controls side by side on wide
// windows, compact drop-downs one above the other on narrow ones.
enum class SettingsForm { wide, narrow };
