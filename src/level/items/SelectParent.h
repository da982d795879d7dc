#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Marks a generated object as part of the item above it, for tools. It removes itself in a playing game.
class SelectParent : public Component {
public:
    static inline constinit bool isActive = true;

private:
    void OnWake() override;
};

}  // namespace Brimo
