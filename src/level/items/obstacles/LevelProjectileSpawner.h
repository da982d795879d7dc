#pragma once

#include "level/items/obstacles/LevelSpawner.h"

namespace Brimo {

class ProjectileSpawner;

/// Two portals, with projectiles that fly along +z from one into the other.
///
/// Surfaces: 0 the underside of the path, 1 the start portal, 2 the end portal.
class LevelProjectileSpawner : public LevelSpawner {
public:
    float size = 0.6f;    ///< A projectile's diameter, which also scales the portals.
    float length = 8.0f;  ///< Between the portals.
    float projectileSpeed = 12.0f;

    void Refresh() override;
    void PrepareForGame() override;
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;

private:
    std::vector<Surface> Surfaces() const override;
    /// Its flight from one portal to the other.
    float ShortestLife() const override { return length / projectileSpeed; }

    ProjectileSpawner& GetSpawner();
    /// The cylinder that shows the path while authoring, created when it is missing.
    Ref<Transform> ProjectilePath();
    void RefreshShape();
};

}  // namespace Brimo
