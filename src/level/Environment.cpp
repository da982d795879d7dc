/*
 * Switches a light to hard shadows at the one shared strength.
 */
#include "level/Environment.h"

#include "engine/render/Light.h"

namespace Brimo {

void Environment::SetUpShadows(Light& light) {
    light.shadows = LightShadows::Hard;
    light.shadowStrength = shadowStrength;
}

}  // namespace Brimo
