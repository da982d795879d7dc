#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace Brimo {

/// Where and when a finger or a mouse button went down.
struct InputInfo {
    int index = 0;
    Vec2 position;
    int frame = Time::FrameCount();
    double time = Time::UnscaledNow();

    InputInfo Clone() const { return *this; }
};

/// The press starts of fingers or buttons by their number, which is below `count`: a map that never
/// allocates, since presses come in play.
template <std::size_t count>
class PressStarts {
public:
    void Begin(const InputInfo& start) {
        if (Fits(start.index)) starts[static_cast<std::size_t>(start.index)] = start;
    }
    /// Gives the start, and forgets it.
    std::optional<InputInfo> End(int index) {
        if (!Fits(index)) return std::nullopt;
        return std::exchange(starts[static_cast<std::size_t>(index)], std::nullopt);
    }

private:
    static bool Fits(int index) { return index >= 0 && static_cast<std::size_t>(index) < count; }

    std::array<std::optional<InputInfo>, count> starts;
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
