#pragma once

#include "level/items/LevelPointItem.h"

namespace Brimo {

/// A key. A level's keys have the difficulties 0, 1, 2... once each; a run decides which are in play.
class LevelCollectableKey : public LevelPointItem {
public:
    int difficulty = 0;

    Ref<GameObject> LevelObject() override { return FindLevelObject({"CollectableKey"}); }
    void PrepareForGame() override;
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override { Require(difficulty >= 0, "difficulty must not be negative"); }
};

}  // namespace Brimo
