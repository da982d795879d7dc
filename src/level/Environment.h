#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Brimo {

class Light;
class Material;

/// The sky and the light of one arena. The presets are the resources "Environments/Environment_<id>".
class Environment : public Asset {
public:
    static constexpr float shadowStrength = 0.4f;

    std::shared_ptr<Material> skybox;
    Color ambientColor;
    Vec3 lightEulerAngles;
    Color lightColor = Colors::white;
    float lightIntensity = 1.0f;
    int trackType = 1;
    /// The distances between which the track fades into the sky.
    float hazeStart = 60.0f;
    float hazeEnd = 220.0f;

    /// Gives a light the shadows that every main light casts.
    static void SetUpShadows(Light& light);
};

}  // namespace Brimo
