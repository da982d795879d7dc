#pragma once

#include "engine/platform/Input.h"

namespace Brimo {

/// This frame's touch of a finger that is still down; null once it was lifted or cancelled.
inline const Touch* FindActiveTouch(int fingerId) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == fingerId && touch.IsActive()) return &touch;
    }
    return nullptr;
}

}  // namespace Brimo
