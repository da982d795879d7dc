#pragma once

#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {

/// The only way to die: reports a sphere that has dropped too far below where it left the ground. A fast
/// take-off earns a deeper drop, so that long jumps may land low.
class BrimoFallDistanceReset : public Component {
public:
    float allowedFallDistance = 17.0f;
    float maxAllowedFallDistanceAdjust = 8.0f;
    float speedForMaxAllowedFallDistanceAdjust = 20.0f;
    Ref<BrimoTarget> brimoTarget;

    void DescribeFields(Fields& fields) override;

private:
    void OnUpdate() override;

    std::optional<float> startFallY;
    float fallDistanceAdjust = 0.0f;
};

}  // namespace Brimo
