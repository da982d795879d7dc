#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo::BrimoOld {

/// The tuning of the ball and its camera. Starting sets most of it and reads only five values from the
/// preferences, although going to the background stores thirteen.
class BallConfigParams : public Component {
public:
    static inline constinit float camDistance = 4.0f;
    static inline constinit float camAngleVertical = 22.0f;
    static inline constinit float swipeForce = 1.0f;
    static inline constinit float ballMass = 5.0f;
    static inline constinit float touchSensitivity = 1.5f;
    static inline constinit float forcePower = 3.0f;
    static inline constinit float torquePower = 1.0f;
    static inline constinit float gesturePower = 1.0f;
    static inline constinit float forcePowerAir = 3.0f;
    static inline constinit float torquePowerAir = 1.0f;
    static inline constinit float forcePowerSlippery = 0.25f;
    static inline constinit float torquePowerSlippery = 1.5f;
    static inline constinit bool applyTorque = false;
    static inline constinit bool applyForce = true;
    static inline constinit bool applyGesturePower = false;
    static inline constinit float gravity = -9.81f;
    static inline constinit float ballDrag = 0.2f;

    static void SaveValues();
    /// Controls for `OnGui`, 240 x 40 and 180 x 20. A press saves all values as they were before it.
    static void FloatControls(Vec2 pos, std::string_view label, float currentValue, float step,
                              float& targetVar);
    static void BoolControls(Vec2 pos, std::string_view label, bool currentValue, bool& targetVar);

private:
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;
};

}  // namespace Brimo::BrimoOld
