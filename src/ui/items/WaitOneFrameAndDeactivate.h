#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Lets its object wake and start with the scene, hides it in the first update, and removes itself.
class WaitOneFrameAndDeactivate : public Component {
private:
    void OnUpdate() override;
    void HideAndLeave();
};

}  // namespace Brimo
