#pragma once

#include "level/items/LevelPointItem.h"

namespace Brimo {

/// A pad at which the sphere comes back after a fall.
class LevelSpawnpoint : public LevelPointItem {
public:
    int spawnpointNumber = 0;  ///< From 1, in the order of the anchor tree.

    Ref<GameObject> LevelObject() override { return FindLevelObject(); }
    void Refresh() override;
    void PrepareForGame() override;

    void SetSpawnpointNumber(int number);
    void UpdateName();
};

}  // namespace Brimo
