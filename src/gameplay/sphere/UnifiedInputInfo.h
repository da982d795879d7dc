#pragma once

#include "foundation/input/MouseInput.h"
#include "foundation/input/TouchInput.h"

namespace Brimo {

/// One sample of a pointer, finger or mouse.
struct UnifiedInputInfo {
    int index = 0;  ///< The finger or the button.
    Vec2 position;
    int frame = Time::FrameCount();

    static UnifiedInputInfo fromTouchInfo(const TouchInfo& touch) { return {touch.index, touch.position}; }
    static UnifiedInputInfo fromMouseInfo(const MouseButtonInfo& mouse) {
        return {mouse.index, mouse.position};
    }
};

}  // namespace Brimo
