#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// How one sphere is moving. The player's sphere or a ghost's playback writes it; cameras, visuals, the
/// recorder and the sounds read it.
class BrimoTarget : public Component {
public:
    enum class StatesAir { GROUND, AIR_ASCENDING, AIR_DESCENDING };

    Vec3 position;  ///< The true position inside a fixed step, the drawn one in the rest of the frame.
    Vec3 velocity;
    Vec3 angularVelocity;   ///< Radians a second.
    Vec3 relativeVelocity;  ///< To the moving body that it stands on, if any.
    float relativeVelocityMagnitude = 0.0f;
    Vec3 heading = Dir::forward;  ///< The direction of travel times `headingDirection`; kept at rest.
    int headingDirection = 1;     ///< -1 while a d-pad drives it backwards.
    Vec3 groundNormal = Dir::up;
    float velocityMagnitude = 0.0f;
    float velocityHorizontalSqrMagnitude = 0.0f;
    float sqrDistanceFromPlayer = 0.0f;  ///< Ghosts only.
    StatesAir stateAir = StatesAir::GROUND;
    bool isJumping = false;
    bool isOnMovingObject = false;
    bool isOnSlippery = false;

    /// Sets `velocity` and the two magnitudes that follow from it.
    void SetVelocity(Vec3 value) {
        velocity = value;
        velocityMagnitude = Math::Length(value);
        velocityHorizontalSqrMagnitude = value.x * value.x + value.z * value.z;
    }
};

}  // namespace Brimo
