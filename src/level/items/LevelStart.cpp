/*
 * Passes the start platform and the arrow's pose on before the item is destroyed.
 */
#include "level/items/LevelStart.h"

#include "level/Level.h"

namespace Brimo {

void LevelStart::PrepareForGame() {
    // Left under the item, the platform would be destroyed with it.
    if (const Ref<Transform> platform = LevelObject()->GetTransform().Find("StartPlatform"))
        platform->SetParent(GetTransform().GetParent());
    if (const auto pose = TakeArrow()) {
        PreparedLevel().spawnPointStart = *pose;
        PreparedLevel().hasSpawnPointStart = true;
    }
    LevelItem::PrepareForGame();
}

}  // namespace Brimo
