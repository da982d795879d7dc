/*
 * Derives a finger-movement multiplier and limit from the screen's density and height. The limit
 * is kept between calls and changes only when a caller asks to recalculate it.
 */
#include "foundation/util/UtilsOld.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Screen.h"

namespace Brimo::UtilsOld {
namespace {

constexpr float limitWithoutDpi = 1000.0f;
constexpr float lowestLimit = 75.0f;
/// How much of a screen's extra size goes into lowering the limit.
constexpr float sizeInfluence = 0.66f;

float screenTouchLimit = limitWithoutDpi;
const StaticReset reset(screenTouchLimit);

float LimitAt(float fps) {
    if (!isDPIAvailable()) return limitWithoutDpi;
    const float relativeSize = Screen::Size().y / Screen::Dpi() / iPhone6ScreenSize;
    // At 60 fps a screen of the reference size gives 150; at 30 fps it gives 300, as each frame
    // covers twice the movement. Twice the size divides the limit by 1.66.
    return (iPhone6FPS / fps) * (iPhone6ScreenTouchLimit / ((relativeSize - 1.0f) * sizeInfluence + 1.0f));
}

}  // namespace

bool isDPIAvailable() {
    return Screen::Dpi() > 100.0f && Screen::Dpi() < 1500.0f;
}

float GetScreenTouchMultiplier() {
    return isDPIAvailable() ? iPhone6DPI / Screen::Dpi() : iPhone6ScreenHeight / Screen::Size().y;
}

float GetScreenTouchLimit(bool recalculate, float fps) {
    if (recalculate) screenTouchLimit = LimitAt(fps);
    // The floor applies to the result alone; the stored limit stays as computed.
    return std::max(screenTouchLimit, lowestLimit);
}

}  // namespace Brimo::UtilsOld
