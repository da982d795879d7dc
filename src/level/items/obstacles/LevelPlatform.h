#pragma once

#include "gameplay/objects/MovingObject.h"
#include "level/items/obstacles/LevelBoxItem.h"

namespace Brimo {

/// A slab that moves on a timetable. The timing fields are those of `MovingObject`.
class LevelPlatform : public LevelBoxItem {
public:
    float platformWidth = 4.0f;
    float platformLength = 4.0f;
    float edgeSize = 0.25f;
    float cornerSize = 0.6f;
    float colliderPadding = 0.03f;  ///< How far the collider stays inside each side.

    float startDelay = 0.0f;
    float startT = 0.0f;
    MovingObject::LoopType loopType = MovingObject::LoopType::yoyo;
    float forwardDuration = 1.0f;
    CurveType forwardCurve = CurveType::Linear;
    float forwardPause = 1.0f;
    float backwardsDuration = 1.0f;
    CurveType backwardsCurve = CurveType::Linear;
    float backwardsPause = 1.0f;

    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;

    /// The slab: the level object's child "PlatformObject", created when it is missing.
    GameObject& PlatformObject();

protected:
    GameObject& Body() override { return PlatformObject(); }
    Vec3 PaddedSize(float height) const;
    /// Names the slab and moves it out beside the item, so that it outlives it.
    GameObject& HandOverPlatform(std::string name);
    void CopyTimetableTo(MovingObject& object, int direction) const;

private:
    Ref<GameObject> platformObject;
};

}  // namespace Brimo
