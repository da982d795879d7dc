#pragma once

#include "gameplay/objects/Pickup.h"

namespace Brimo {

/// A pick-up that stands for another level.
class CollectableKey : public Pickup {
public:
    int difficulty = 0;
    int levelID = 0;
    Ref<Collider> triggerCollider;
    Ref<GameObject> key;  ///< The visible part.
    float aniSpeedRotate = 1.0f;

    void DescribeFields(Fields& fields) override;

private:
    Collider& Trigger() const override { return *triggerCollider; }
    GameObject& VisiblePart() const override { return *key; }
    float SpinRate() const override { return aniSpeedRotate; }
};

}  // namespace Brimo
