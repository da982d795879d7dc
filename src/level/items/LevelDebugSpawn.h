#pragma once

#include "level/items/LevelPointItem.h"

namespace Brimo {

/// A start for testing, which takes precedence over the real one and leaves nothing to see.
class LevelDebugSpawn : public LevelPointItem {
public:
    Ref<GameObject> LevelObject() override { return FindLevelObject({"SpawnPoint", "DebugSpawnPoint"}); }
    void PrepareForGame() override;
    /// The underside of a sphere at the origin.
    OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) override;
};

}  // namespace Brimo
