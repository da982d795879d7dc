/*
 * Classifies a sphere as grounded or airborne from an overlap test, once per physics step, and
 * writes the result to its target.
 */
#include "gameplay/sphere/AirTracker.h"

#include "engine/physics/Physics.h"
#include "foundation/Layers.h"

namespace Brimo {

void AirTracker::Step(Vec3 position, float radius, BrimoTarget& target) {
    using enum BrimoTarget::StatesAir;
    constexpr float groundReach = 1.05f;

    isOnGround = Physics::CheckSphere(position, radius * groundReach, Layers::Ground);
    if (isOnGround) {
        target.stateAir = GROUND;
        inAirFrameCount = 0;
        isInAir = false;
    } else if (!isInAir && ++inAirFrameCount > inAirFrameThreshold) {
        target.stateAir = AIR_ASCENDING;
        inAirDirection = 1.0f;
        isInAir = true;
    }

    if (isInAir) {
        const float direction = Math::Sign(position.y - inAirPreviousPosition.y);
        if (inAirDirection >= 0.0f && direction < 0.0f) target.stateAir = AIR_DESCENDING;
        inAirDirection = direction;
    }
    // Stored on the ground too, so the first airborne step has a height to compare with.
    inAirPreviousPosition = position;
}

}  // namespace Brimo
