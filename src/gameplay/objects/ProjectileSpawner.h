#pragma once

#include <optional>

#include "gameplay/objects/Spawner.h"
#include "gameplay/objects/SpawnerProjectile.h"

namespace Brimo {

/// Fires projectiles along its forward axis, from one portal into another. The portals face each other.
class ProjectileSpawner : public Spawner {
public:
    Ref<GameObject> portalStart, portalEnd;
    float projectileSpeed = 3.0f;             ///< Units a second.
    float projectileSize = 1.0f;              ///< Its diameter.
    Ref<SpawnerProjectile> projectileObject;  ///< The inactive template.

    void Init() override;
    void Spawn() override;
    Vec4 GetClipPlaneStart() const;
    Vec4 GetClipPlaneEnd() const;

    void DescribeFields(Fields& fields) override;

private:
    SpawnerProjectile& CreateProjectile();

    std::optional<SpawnerPool<SpawnerProjectile>> projectilesPool;
};

}  // namespace Brimo
