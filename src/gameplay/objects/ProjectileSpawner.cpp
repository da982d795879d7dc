/*
 * Builds an inactive projectile template between two portals and, on the beat of the base spawner,
 * fires a pooled clone of it. Init has to run before Spawn, since it makes both the pool and the
 * template. The pool calls CreateProjectile only when it has no free object, so a clone can be
 * fired again and again.
 */
#include "gameplay/objects/ProjectileSpawner.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/objects/PortalClip.h"

namespace Brimo {
namespace {
constexpr Vec3 behindPortal{0.0f, 0.0f, -0.5f};
}  // namespace

void ProjectileSpawner::Init() {
    projectilesPool.emplace(std::bind_front(&ProjectileSpawner::CreateProjectile, this));
    projectileObject = ResourceHandler::LoadSpawnerProjectile();
    // Without a template the pool stays empty, and Spawn warns instead of emitting.
    if (!projectileObject) return;
    // Both portals must be set by now. CreateProjectile sets none of these values on a clone, so
    // the template has to carry them first.
    projectileObject->spawnPosition = portalStart->GetTransform().TransformPoint(behindPortal);
    projectileObject->finalPosition = portalEnd->GetTransform().TransformPoint(behindPortal);
    projectileObject->size = projectileSize;
    projectileObject->clipPlaneStart = GetClipPlaneStart();
    projectileObject->clipPlaneEnd = GetClipPlaneEnd();
    GameObject& original = projectileObject->GetGameObject();
    original.SetActive(false);
    original.name = "Original Projectile Object";
    original.GetTransform().SetParent(&GetTransform());
    if (const Ref<MeshRenderer> renderer = original.GetComponent<MeshRenderer>())
        PortalClip::Prepare(*renderer);
}

void ProjectileSpawner::Spawn() {
    if (!projectileObject || !projectilesPool)
        return Log::Warning("[ProjectileSpawner] cannot spawn object. (projectileObject is null)");
    // At a pool limit there is no object, and this beat passes without a shot.
    if (SpawnerProjectile* const projectile = projectilesPool->GetObject()) projectile->Shot(projectileSpeed);
}

Vec4 ProjectileSpawner::GetClipPlaneStart() const {
    return PortalClip::PlaneOf(portalStart->GetTransform());
}

Vec4 ProjectileSpawner::GetClipPlaneEnd() const {
    return PortalClip::PlaneOf(portalEnd->GetTransform());
}

void ProjectileSpawner::DescribeFields(Fields& fields) {
    Spawner::DescribeFields(fields);
    fields("portalStart", portalStart);
    fields("portalEnd", portalEnd);
    fields("projectileSpeed", projectileSpeed);
    fields("projectileSize", projectileSize);
}

SpawnerProjectile& ProjectileSpawner::CreateProjectile() {
    GameObject& clone = projectileObject->GetGameObject().Clone(&GetTransform());
    clone.name = fmt::format("Projectile {0:.2f}", Time::Now());
    SpawnerProjectile& projectile = *clone.GetComponent<SpawnerProjectile>();
    projectile.Init(*projectilesPool);
    return projectile;
}

}  // namespace Brimo
