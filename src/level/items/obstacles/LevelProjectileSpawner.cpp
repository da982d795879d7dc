/*
 * Lays out two portals and the cylinder between them from `size` and `length`, centred on the
 * item's origin. `Refresh` redoes this layout while authoring. `PrepareForGame` removes the
 * authoring aids and copies the clock, speed and size to the `ProjectileSpawner` component, which
 * both paths reach through `GetSpawner`.
 */
#include "level/items/obstacles/LevelProjectileSpawner.h"

#include "engine/assets/Resources.h"
#include "gameplay/objects/ProjectileSpawner.h"
#include "level/items/SelectParent.h"

namespace Brimo {
namespace {

constexpr const char* pathName = "ProjectilePath";

}  // namespace

void LevelProjectileSpawner::Refresh() {
    SetNumberedName("Projectile Spawner ");
    RefreshShape();
    RefreshLocation();
}

void LevelProjectileSpawner::RefreshShape() {
    const auto place = [&](const GameObject& portal, float z) {
        portal.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
        portal.GetTransform().SetLocalScale(Vec3(size));
    };
    // A length of 8 puts the start portal at z = -4 and the end portal at z = 4.
    place(*GetSpawner().portalStart, -length * 0.5f);
    place(*GetSpawner().portalEnd, length * 0.5f);
    // The reference is empty when the prefab could not be instantiated, and the portals are then
    // placed without a cylinder.
    if (const Ref<Transform> path = ProjectilePath()) {
        path->SetLocalPosition({});
        // The quarter turn about x lays the cylinder's y axis along z, the way of flight. That is
        // why the length goes into the y scale below and the diameter into x and z.
        path->SetLocalEulerAngles({90, 0, 0});
        path->SetLocalScale({size, length * 0.5f, size});
    }
}

void LevelProjectileSpawner::PrepareForGame() {
    // `ProjectilePath` creates the cylinder whenever it is missing, so calling `RefreshShape`
    // after this would bring it back.
    DestroyChildren(HandOverLevelObject("Projectile Spawner"), pathName);
    ProjectileSpawner& spawner = GetSpawner();
    DestroyChildren(*spawner.portalStart, "Arrow");
    CopyClockTo(spawner);
    spawner.projectileSpeed = projectileSpeed;
    spawner.projectileSize = size;
    LevelItem::PrepareForGame();
}

void LevelProjectileSpawner::DescribeSettings(Fields& fields) {
    LevelSpawner::DescribeSettings(fields);
    fields("size", size);
    fields("length", length);
    fields("projectileSpeed", projectileSpeed);
}

void LevelProjectileSpawner::CheckSettings() {
    // Testing the smallest of the three covers them all. It comes before the base check, which
    // calls `ShortestLife` and so divides by `projectileSpeed`.
    Require(std::min({size, length, projectileSpeed}) > 0.0f,
            "size, length and projectileSpeed must be above 0");
    LevelSpawner::CheckSettings();
}

std::vector<LevelObstacle::Surface> LevelProjectileSpawner::Surfaces() const {
    // With a size of 0.6 the underside lies at y = -0.3. It looks straight up, so it names
    // `Dir::back` as its up direction in place of the default, which would be parallel to its
    // view.
    return {{{0, -size * 0.5f, 0}, Dir::up, {size, length}, Dir::back},
            {{0, 0, -length * 0.5f}, Dir::forward, {size, size}},
            {{0, 0, length * 0.5f}, Dir::back, {size, size}}};
}

ProjectileSpawner& LevelProjectileSpawner::GetSpawner() {
    // The level object must carry a `ProjectileSpawner`, since the result is dereferenced at once.
    return *LevelObject()->GetComponent<ProjectileSpawner>();
}

Ref<Transform> LevelProjectileSpawner::ProjectilePath() {
    Transform& holder = LevelObject()->GetTransform();
    if (!holder.Find(pathName)) {
        // The new object is renamed so that the search by `pathName` finds it, both below and on
        // later calls.
        if (const Ref<GameObject> path = Resources::Instantiate("Prefabs/_Level/ProjectilePath", &holder)) {
            path->name = pathName;
            path->AddComponent<SelectParent>();
        }
    }
    return holder.Find(pathName);
}

}  // namespace Brimo
