#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Sets the physics values of the scene's running sphere, whatever object carries it.
class PropertySetter : public Component {
public:
    /// Tells the sphere's sounds too.
    void SetTopSpeed(float value);
    void SetHandling(float value);
    void SetJumpPower(float value);
    void SetGrip(float value);
};

}  // namespace Brimo
