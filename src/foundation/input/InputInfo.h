#pragma once

#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace Brimo {

/// Where and when a finger or a mouse button went down.
struct InputInfo {
    int index = 0;
    Vec2 position;
    int frame = Time::FrameCount();

    InputInfo Clone() const { return *this; }
};

inline bool MouseRemainedStationary(Vec2 initialPosition, Vec2 currentPosition, float radius) {
    return Math::SqrLength(currentPosition - initialPosition) <= radius * radius;
}

/// Besides being near its start, the finger must not be on the move.
inline bool FingerRemainedStationary(Vec2 initialPosition, const Touch& touch, float radius) {
    return Math::SqrLength(touch.deltaPosition) < radius * radius &&
           MouseRemainedStationary(initialPosition, touch.position, radius);
}

/// How far a finger may stray and still tap.
inline float TapRadius(const Touch& touch) {
    return touch.radius + 2.0f * touch.radiusVariance;
}

}  // namespace Brimo
