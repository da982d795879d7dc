#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/ResponseCurve.h"
#include "sound/SoundTestData.h"

namespace Brimo {

/// Draws the stored acceleration samples (red), their running average (green) and the volume that they
/// would give (violet) as debug lines.
class VariationHistoryTest : public Component {
public:
    SoundTestData soundTestData;
    ResponseCurve accelerationToVolume;

    void graphAccelerationData() const;

private:
    void OnStart() override;
};

}  // namespace Brimo
