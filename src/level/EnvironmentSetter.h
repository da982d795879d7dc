#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class Level;

/// Applies an environment preset to the render settings and to a level's main light.
class EnvironmentSetter : public Component {
public:
    int environmentID = 0;
    Ref<Level> level;  ///< May be unset.

    /// A missing preset is logged and changes nothing.
    void SetUpEnvironment();
};

}  // namespace Brimo
