/*
 * Defines the scene's shared settings with their starting values. They are `constinit`, so they
 * hold these values before `reset`, which is built at start-up, is handed them.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/StaticReset.h"

namespace Brimo {

constinit std::shared_ptr<Material> RenderSettings::skybox;
constinit Color RenderSettings::ambientLight{0.45f, 0.47f, 0.52f};
constinit float RenderSettings::hazeStart = 35.0f;
constinit float RenderSettings::hazeEnd = 150.0f;
constinit float RenderSettings::shadowDistance = 22.0f;

namespace {
const StaticReset reset(RenderSettings::skybox, RenderSettings::ambientLight, RenderSettings::hazeStart,
                        RenderSettings::hazeEnd, RenderSettings::shadowDistance);
}

}  // namespace Brimo
