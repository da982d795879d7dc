#pragma once

#include "level/items/LevelPointItem.h"

namespace Brimo {

/// A pad that throws the sphere along the item's +z: straight up, on the top of a terrain.
class LevelTrampoline : public LevelPointItem {
public:
    float size = 1.9f;    ///< The pad's diameter.
    float force = 10.0f;  ///< The speed that it gives.

    Ref<GameObject> LevelObject() override { return FindLevelObject(); }
    void Refresh() override;
    void PrepareForGame() override;
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override { Require(size > 0.0f, "size must be above 0"); }

private:
    void RefreshShape();
};

}  // namespace Brimo
