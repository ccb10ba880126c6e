#pragma once

// How a step card, a tile or an option button shows itself. Disabled wins over selected
// wherever both would apply.
enum class DisplayState { none, selected, disabled };
