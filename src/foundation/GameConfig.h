#pragma once

namespace Brimo {

/// The tuning of sphere, camera and input. Only the development tools write to it.
struct GameConfig {
    /// 1: a drag pushes the sphere. Above 1: a d-pad steers and accelerates it.
    static int INPUT_TYPE;

    static float BALL_MASS;
    static float BALL_DRAG;  ///< Its spin is damped three times as much.

    static float CAMERA_DISTANCE;
    static float CAMERA_DISTANCE_MAX;
    static float CAMERA_ANGLE_VERTICAL;  ///< Degrees below the horizon.
    static float CAMERA_VERTICAL_OFFSET;

    // Force or torque for each unit of drag.
    static float FORCE_POWER_GROUND;
    static float FORCE_POWER_AIR;
    static float TORQUE_POWER_AIR;
    // These two have no effect: ice acts through the sphere's grip.
    static float FORCE_POWER_SLIPPERY;
    static float TORQUE_POWER_SLIPPERY;

    // From the slowest sphere to the best.
    static float TOPSPEED_MIN;
    static float TOPSPEED_MAX;
    static float HANDLING_MIN;
    static float HANDLING_MAX;

    static float VELOCITY_LIMIT;      ///< Not even a fall is faster.
    static float FORCE_LIMIT_GROUND;  ///< At the best handling.
};

}  // namespace Brimo
