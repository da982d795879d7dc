#pragma once

#include "level/items/LevelPointItem.h"

namespace Brimo {

/// A key that must be picked up on the way; each has a light on the finish.
class LevelCheckpoint : public LevelPointItem {
public:
    int checkpointNumber = 0;  ///< From 1, in the order of the anchor tree.

    Ref<GameObject> LevelObject() override { return FindLevelObject({"Checkpoint"}); }
    void Refresh() override;
    void PrepareForGame() override;

    void SetCheckpointNumber(int number);
    void UpdateName();
};

}  // namespace Brimo
