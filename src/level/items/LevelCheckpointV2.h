#pragma once

#include "level/items/LevelGateItem.h"

namespace Brimo {

/// A gate across the track that must be passed, and may also be a place to come back to.
class LevelCheckpointV2 : public LevelGateItem {
public:
    int checkpointNumber = 0;  ///< From 1, in the order of the anchor tree.
    bool isSpawnpoint = true;
    float size = 5.0f;  ///< Its width.

    /// How much of the width each end piece takes.
    static constexpr float endWidth = 0.41f;

    Ref<GameObject> LevelObject() override { return FindLevelObject({"CheckpointV2"}); }
    void Refresh() override;
    void PrepareForGame() override;
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;

    void SetCheckpointNumber(int number);
    void UpdateName();

private:
    Shape GetShape() override;
};

}  // namespace Brimo
