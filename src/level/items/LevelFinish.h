#pragma once

#include "level/items/LevelGateItem.h"

namespace Brimo {

/// The gate that ends the run.
class LevelFinish : public LevelGateItem {
public:
    static constexpr float width = 7.2f;
    /// From the centre to where the middle bar meets an end piece.
    static constexpr float joint = 2.86f;

    Ref<GameObject> LevelObject() override { return FindLevelObject({"FinishPlatform"}); }
    void PrepareForGame() override;

private:
    Shape GetShape() override;
};

}  // namespace Brimo
