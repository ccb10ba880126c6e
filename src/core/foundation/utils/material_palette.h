/*
 * Names opaque colours as compile-time QRgb constants, laid out as 0xAARRGGBB with the alpha byte
 * at FF. For example, blue500 is red 0x21 (33), green 0x96 (150) and blue 0xF3 (243). Being
 * inline, each is one object shared by the including sources.
 */
#pragma once

#include <QRgb>

// The shades of the Material Design colour palette that the application draws with.
namespace material_palette {

inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb blue500 = 0xFF2196F3;
inline constexpr QRgb lime500 = 0xFFCDDC39;
inline constexpr QRgb cyan500 = 0xFF00BCD4;
inline constexpr QRgb red500 = 0xFFF44336;
inline constexpr QRgb purpleAccentA200 = 0xFFE040FB;
inline constexpr QRgb yellow500 = 0xFFFFEB3B;
inline constexpr QRgb indigo500 = 0xFF3F51B5;
inline constexpr QRgb green500 = 0xFF4CAF50;
inline constexpr QRgb teal500 = 0xFF009688;
inline constexpr QRgb brown500 = 0xFF795548;
inline constexpr QRgb purple500 = 0xFF9C27B0;
inline constexpr QRgb lightGreen500 = 0xFF8BC34A;
inline constexpr QRgb grey500 = 0xFF9E9E9E;

} // namespace material_palette
