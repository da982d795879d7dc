/*
 * Copies a preset, looked up by its id, into the global render settings and into the main light of
 * the level, if one is set, then hands the id to that level so that it can announce the change.
 */
#include "level/EnvironmentSetter.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "level/Environment.h"
#include "level/Level.h"

namespace Brimo {

void EnvironmentSetter::SetUpEnvironment() {
    const std::shared_ptr<Environment> preset = ResourceHandler::LoadEnvironment(environmentID);
    if (!preset) {
        Log::Warning("Environment not found in Resources");
        return;
    }
    RenderSettings::skybox = preset->skybox;
    RenderSettings::ambientLight = preset->ambientColor;
    RenderSettings::hazeStart = preset->hazeStart;
    RenderSettings::hazeEnd = preset->hazeEnd;
    // Without a level, the skybox, ambient light and haze have changed by now, but no light is
    // touched and nothing is announced.
    if (!level) return;

    if (const Ref<Light> light = level->GetMainLight()) {
        light->color = preset->lightColor;
        light->intensity = preset->lightIntensity;
        light->GetTransform().SetEulerAngles(preset->lightEulerAngles);
        light->cullingMask = Layers::LightCullingMask;
        Environment::SetUpShadows(*light);
    }
    // Runs even when the level has no main light.
    level->ApplyEnvironment(environmentID);
}

}  // namespace Brimo
