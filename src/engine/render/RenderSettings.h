#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace Brimo {

/// The air and the light that the whole scene shares.
class RenderSettings {
public:
    /// A material of `Shaders::sky`. Without one, cameras show their background colour.
    static std::shared_ptr<Material> skybox;
    /// Flat: the same from all sides.
    static Color ambientLight;
    /// Under a sky, things fade into its gradient between these distances, and are not drawn beyond.
    /// A material with "_Haze" 0 stays clear, as suits far scenery.
    static float hazeStart;
    static float hazeEnd;
    /// How far in front of a camera shadows reach.
    static float shadowDistance;
};

}  // namespace Brimo
