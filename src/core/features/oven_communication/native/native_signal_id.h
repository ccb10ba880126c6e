#pragma once

#include <QtGlobal>

// Signal ids of the messages that cross the bridge to the native library.
namespace native_signal_id {
inline constexpr qint64 logLine = -1;
inline constexpr qint64 connectOvenData = 0;
inline constexpr qint64 connectOvenOutputData = 1;
inline constexpr qint64 disconnectOvenData = 2;
inline constexpr qint64 disconnectOvenOutputData = 3;
inline constexpr qint64 ovenInputData = 4;
inline constexpr qint64 ovenOutputData = 5;
} // namespace native_signal_id
