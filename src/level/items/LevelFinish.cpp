/*
 * Gives the gate code the parts of the finish platform to shape, and hands that platform to the
 * level when it is prepared.
 */
#include "level/items/LevelFinish.h"

#include "gameplay/objects/FinishPlatform.h"
#include "level/Level.h"

namespace Brimo {

LevelGateItem::Shape LevelFinish::GetShape() {
    const FinishPlatform& finish = *LevelObject()->GetComponent<FinishPlatform>();
    return {.middle = *finish.bobyMiddle,
            .left = *finish.bobyEndLeft,
            .right = *finish.bobyEndRight,
            .trigger = *finish.triggerCollider,
            .joint = joint,
            .triggerWidth = width,
            .leftTextureSign = -1.0f};
}

void LevelFinish::PrepareForGame() {
    // HandOverLevelObject dereferences the level object, so an item without one is only destroyed.
    if (LevelObject())
        PreparedLevel().finishPlatform = HandOverLevelObject("FinishPlatform").GetComponent<FinishPlatform>();
    LevelItem::PrepareForGame();
}

}  // namespace Brimo
