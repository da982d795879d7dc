/*
 * Clamps the sizes and rate it is given, so that the height `Aspect` divides by is at least 1; the
 * reset's function captures the starting size during static initialisation.
 */
#include "engine/platform/Screen.h"

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {
const StaticReset reset([width = Screen::Width(), height = Screen::Height()] {
    Screen::Set(width, height);
    Screen::SetRefreshRate(0);
});
}

void Screen::Set(int newWidth, int newHeight, float newDpi) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    dpi = newDpi;
}

void Screen::SetRefreshRate(int framesPerSecond) {
    refreshRate = std::max(framesPerSecond, 0);
}

}  // namespace Brimo
