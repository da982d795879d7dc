/*
 * Gives the tuning values their starting numbers and passes every one of them to a single
 * StaticReset object. The numbers are constants, so they are in place before that object is
 * constructed. A new value needs its definition here and its own entry in the list at the end.
 */
#include "foundation/GameConfig.h"

#include "engine/core/StaticReset.h"

namespace Brimo {

int GameConfig::INPUT_TYPE = 1;
float GameConfig::BALL_MASS = 5.0f;
float GameConfig::BALL_DRAG = 0.1f;
float GameConfig::CAMERA_DISTANCE = 3.8f;
float GameConfig::CAMERA_DISTANCE_MAX = 10.0f;
float GameConfig::CAMERA_ANGLE_VERTICAL = 16.0f;
float GameConfig::CAMERA_VERTICAL_OFFSET = -0.5f;
float GameConfig::FORCE_POWER_GROUND = 3.5f;
float GameConfig::FORCE_POWER_AIR = 0.4f;
float GameConfig::TORQUE_POWER_AIR = 0.3f;
float GameConfig::FORCE_POWER_SLIPPERY = 0.25f;
float GameConfig::TORQUE_POWER_SLIPPERY = 1.5f;
float GameConfig::TOPSPEED_MIN = 16.0f;
float GameConfig::TOPSPEED_MAX = 22.0f;
float GameConfig::HANDLING_MIN = 0.9f;
float GameConfig::HANDLING_MAX = 1.5f;
// Lies above TOPSPEED_MAX, so this cap leaves the best sphere's top speed of 22 within reach.
float GameConfig::VELOCITY_LIMIT = 30.0f;
float GameConfig::FORCE_LIMIT_GROUND = 600.0f;

namespace {

using C = GameConfig;
const StaticReset reset(C::INPUT_TYPE, C::BALL_MASS, C::BALL_DRAG, C::CAMERA_DISTANCE, C::CAMERA_DISTANCE_MAX,
                        C::CAMERA_ANGLE_VERTICAL, C::CAMERA_VERTICAL_OFFSET, C::FORCE_POWER_GROUND,
                        C::FORCE_POWER_AIR, C::TORQUE_POWER_AIR, C::FORCE_POWER_SLIPPERY,
                        C::TORQUE_POWER_SLIPPERY, C::TOPSPEED_MIN, C::TOPSPEED_MAX, C::HANDLING_MIN,
                        C::HANDLING_MAX, C::VELOCITY_LIMIT, C::FORCE_LIMIT_GROUND);

}  // namespace
}  // namespace Brimo
