/*
 * Records the arrow's world pose as the level's debug spawn, then destroys the marker.
 */
#include "level/items/LevelDebugSpawn.h"

#include "level/Level.h"

namespace Brimo {

OrientedPoint LevelDebugSpawn::GetSurfacePoint(int, Vec2, Space relativeTo) {
    return InSpace({{0.0f, -0.5f, 0.0f}, Math::LookRotation(Dir::up, Dir::forward)}, relativeTo);
}

void LevelDebugSpawn::PrepareForGame() {
    GameObject& object = HandOverLevelObject("Debug Spawnpoint");
    if (const auto pose = ArrowPose()) {
        PreparedLevel().spawnPointDebug = *pose;
        PreparedLevel().hasSpawnPointDebug = true;
    }
    // Once handed over, it is no longer under the item and would outlive it.
    Scene::DestroyImmediate(object);
    LevelItem::PrepareForGame();
}

}  // namespace Brimo
