#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Brimo::Pilot {

/// A player's finger on the screen, with a player's limits. Lengths are in screen heights.
class Finger {
public:
    static constexpr float topSpeed = 3.0f;  ///< A second.
    static constexpr float longestStroke = 1.0f;
    static constexpr float liftSeconds = 0.1f;

    /// Once a frame: drags as much of `movement` as it can, lifting and landing anew when it has to.
    void Drag(Vec2 movement);
    void Lift();

private:
    void Land(Vec2 direction);

    std::optional<Vec2> position;  ///< From the middle of the screen, while it is down.
    float stroke = 0.0f;
    double liftTime = -1.0;
};

}  // namespace Brimo::Pilot
