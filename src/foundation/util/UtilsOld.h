#pragma once

/// Scales finger movement to a reference screen, so that steering feels the same on every device.
namespace Brimo::UtilsOld {

inline constexpr float iPhone6DPI = 326.0f;
inline constexpr float iPhone6ScreenHeight = 750.0f;    ///< Pixels.
inline constexpr float iPhone6ScreenSize = 2.3006134f;  ///< Inches.
inline constexpr float iPhone6ScreenTouchLimit = 150.0f;
inline constexpr float iPhone6FPS = 60.0f;

/// Whether the screen reports a believable density.
bool isDPIAvailable();
/// Reference pixels for each pixel of this screen.
float GetScreenTouchMultiplier();
/// The longest movement that counts in one frame, in reference pixels; at least 75.
float GetScreenTouchLimit(bool recalculate, float fps = iPhone6FPS);

}  // namespace Brimo::UtilsOld
