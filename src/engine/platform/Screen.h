#pragma once

#include "engine/core/Math.h"

namespace Brimo {

/// The surface that the game draws on, in pixels, with y pointing up. Without a window it is imaginary.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return Vec2(width, height); }
    static float Aspect() { return static_cast<float>(width) / static_cast<float>(height); }
    /// 0, for unknown, on the desktop, where steering scales with the window's height instead.
    static float Dpi() { return dpi; }

    /// How many times a second the display shows a new picture; 0 where it does not say.
    static int RefreshRate() { return refreshRate; }

    /// For the window, or a test, to call. Sizes below 1 count as 1.
    static void Set(int newWidth, int newHeight, float newDpi = 0.0f);
    /// For the window, or a test, to call. Below 0 counts as 0.
    static void SetRefreshRate(int framesPerSecond);

private:
    static inline constinit int width = 1280;
    static inline constinit int height = 720;
    static inline constinit float dpi = 0.0f;
    static inline constinit int refreshRate = 0;
};

}  // namespace Brimo
