/*
 * Watches the air state every frame and reports a fall once the drop from the first airborne
 * height exceeds an allowance fixed at that moment.
 */
#include "gameplay/sphere/BrimoFallDistanceReset.h"

#include "foundation/TamselUtilsTools.h"
#include "gameplay/Gameplay.h"

namespace Brimo {

void BrimoFallDistanceReset::DescribeFields(Fields& fields) {
    fields("allowedFallDistance", allowedFallDistance);
    fields("maxAllowedFallDistanceAdjust", maxAllowedFallDistanceAdjust);
    fields("speedForMaxAllowedFallDistanceAdjust", speedForMaxAllowedFallDistanceAdjust);
    fields("brimoTarget", brimoTarget);
}

void BrimoFallDistanceReset::OnUpdate() {
    if (brimoTarget->stateAir == BrimoTarget::StatesAir::GROUND) {
        startFallY.reset();
    } else if (!startFallY) {
        startFallY = brimoTarget->position.y;
        const float levelSpeed = Math::Length(Vec2(brimoTarget->velocity.x, brimoTarget->velocity.z));
        // With the defaults, a level speed of 10 adds 4 to the 17 allowed; 20 or more adds 8.
        fallDistanceAdjust =
            maxAllowedFallDistanceAdjust * Math::Clamp01(levelSpeed / speedForMaxAllowedFallDistanceAdjust);
    } else if (*startFallY - GetTransform().GetPosition().y > allowedFallDistance + fallDistanceAdjust) {
        // Cleared before the report, so a sphere still in the air starts a new measurement instead
        // of reporting every frame.
        startFallY.reset();
        TamselUtilsTools::MyDebug("掉下去死了————————————————");
        Gameplay::Instance()->SphereIsFallingForQuiteSomeTime();
    }
}

}  // namespace Brimo
