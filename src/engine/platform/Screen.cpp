#include "engine/platform/Screen.h"

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {
const StaticReset reset([width = Screen::Width(), height = Screen::Height()] { Screen::Set(width, height); });
}

void Screen::Set(int newWidth, int newHeight, float newDpi) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    dpi = newDpi;
}

}  // namespace Brimo
