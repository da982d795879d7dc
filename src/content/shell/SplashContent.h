#pragma once

namespace Brimo {

inline constexpr const char* splashScreenTemplate = "Prefabs/SplashScreen";

/// The title picture, and the screen that shows it while the game loads.
void RegisterSplashContent();

}  // namespace Brimo
