#pragma once

#include "level/items/LevelPointItem.h"

namespace Brimo {

/// Where a run begins.
class LevelStart : public LevelPointItem {
public:
    Ref<GameObject> LevelObject() override { return FindLevelObject({"StartPlatform"}); }
    void PrepareForGame() override;
};

}  // namespace Brimo
