#pragma once

#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {

/// Tells ground from air, step by step. For the first steps off the ground a sphere is in neither, so that
/// a small hop does not count as flight.
class AirTracker {
public:
    static constexpr int inAirFrameThreshold = 5;

    /// Keeps the target's `stateAir` up to date.
    void Step(Vec3 position, float radius, BrimoTarget& target);

    bool IsOnGround() const { return isOnGround; }
    bool IsInAir() const { return isInAir; }

private:
    bool isOnGround = false;
    bool isInAir = false;
    int inAirFrameCount = 0;
    float inAirDirection = 1.0f;
    Vec3 inAirPreviousPosition;
};

}  // namespace Brimo
