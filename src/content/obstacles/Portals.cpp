/*
 * Makes the portal model and the two spawner templates that use it. The ring and the field inside
 * it are separate submeshes, so that the field can have an unlit spiral material of its own. An
 * object spawner gets one portal and a projectile spawner a pair. The translucent path is
 * registered here as a prefab, and neither spawner template adds it.
 */
#include "content/obstacles/ObstacleKit.h"

#include "gameplay/objects/ProjectileSpawner.h"
#include "level/items/obstacles/LevelObjectSpawner.h"
#include "level/items/obstacles/LevelProjectileSpawner.h"

namespace Brimo {

namespace ObstacleKit {
namespace {

constexpr const char* fieldMaterial = "Materials/Obstacles/PortalField";
constexpr const char* pathMaterial = "Materials/Obstacles/ProjectilePath";
// Taken from the item class, so that the drawn ring keeps to the size the item works with.
constexpr float radius = LevelObjectSpawner::radius;

/// A dark well with a spiral in it. It is opaque, which hides the cut through whatever is passing.
std::shared_ptr<Material> PortalField() {
    Painter field(128, 128);
    // The extent of 2 puts the middle at (1, 1) and the rim of the disc at distance 1.
    field.SetExtent({2, 2}).Fill([](Vec2 point) {
        const Vec2 offset = point - 1.0f;
        const float distance = Math::Length(offset);
        // Three arms, wound tighter by the distance term. The factor of `atan2` has to be a whole
        // number, or a seam would show where the angle jumps from pi to -pi.
        const float arm = 0.5f + 0.5f * std::sin(3.0f * std::atan2(offset.y, offset.x) + 11.0f * distance);
        return Math::Lerp(Color::Hex(0x2a0a50), plasma, distance * distance * (0.3f + 0.7f * arm));
    });
    return Material::Create(Shaders::unlit, Colors::white, field.ToTexture(WrapMode::Clamp));
}

/// Lies in the xy plane. Submesh 1 is the field inside the ring.
void BuildPortal(MeshBuilder& mesh) {
    mesh.At({}, {90, 0, 0}).Paint(Glowing(deck)).Torus(radius + 0.02f, 0.075f);
    mesh.Paint(Glowing(plasma)).Torus(radius - 0.05f, 0.045f);
    // The callback runs once for each of six turns about z, and its `At` is relative to that turn.
    // The glowing box is 0.22 deep in a block of 0.2, so it shows on both faces.
    mesh.At(Vec3()).Around(Dir::forward, 6, [&](int) {
        mesh.At({0, radius + 0.04f, 0}).Paint(graphite).Box({0.2f, 0.18f, 0.2f}, 0.03f);
        mesh.Paint(Glowing(plasma)).Box({0.09f, 0.07f, 0.22f});
    });

    // Built apart from the ring because its texture coordinates are rewritten before it is added.
    MeshBuilder disc;
    const std::shared_ptr<Mesh> field =
        disc.At({}, {90, 0, 0}).Cylinder(radius - 0.05f, ObjectSpawner::portalThickness).Build();
    // Maps x and y from -(radius - 0.05) .. radius - 0.05 to 0 .. 1. Depth is ignored, so both
    // faces show the spiral.
    for (int i = 0; i < field->VertexCount(); ++i)
        field->uv[i] = Vec2(field->vertices[i]) / (2.0f * (radius - 0.05f)) + 0.5f;
    mesh.At(Vec3()).Into(1).Paint(Colors::white).Add(*field);
}

GameObject& AddPortal(GameObject& parent, std::string name) {
    // The order of the materials follows the submeshes: ring first, field second.
    return Show(parent.AddChild(std::move(name)), "Portal", {paintedMaterial, fieldMaterial}).GetGameObject();
}

/// Shows authors the way out.
void AddArrow(GameObject& parent) {
    Show(parent.AddChild("Arrow"), "SpawnerArrow");
}

void BuildObjectSpawner(GameObject& object, LevelObjectSpawner&) {
    object.AddComponent<ObjectSpawner>().portal = AddPortal(object, "Portal");
    AddArrow(object);
}

void BuildProjectileSpawner(GameObject& object, LevelProjectileSpawner&) {
    ProjectileSpawner& spawner = object.AddComponent<ProjectileSpawner>();
    spawner.portalStart = AddPortal(object, "Portal Start");
    spawner.portalEnd = AddPortal(object, "Portal End");
    // Half a turn about y makes the end portal face the opposite way to the start.
    spawner.portalEnd->GetTransform().SetLocalEulerAngles({0, 180, 0});
    // A child of the start portal, so the arrow moves and turns with it.
    AddArrow(*spawner.portalStart);
}

}  // namespace

void RegisterSpawners() {
    Resources::AddBakedAsset(fieldMaterial, PortalField);
    Resources::AddAsset(pathMaterial,
                        [] { return Material::Create(Shaders::transparent, plasma.WithAlpha(0.2f)); });
    AddMesh("Portal", BuildPortal);
    AddMesh("SpawnerArrow", [](MeshBuilder& mesh) {
        mesh.At({0, 0, 1.5f}, {90, 0, 0}).Paint(Glowing(plasma)).Cone(0.2f, 0.6f, 8);
    });
    // One unit across and two high, so a height scale of 3 gives a path 6 long.
    AddMesh("ProjectilePath", [](MeshBuilder& mesh) { mesh.Cylinder(0.5f, 2.0f, 12); });
    Resources::AddTemplate("Prefabs/_Level/ProjectilePath", [](GameObject& object) {
        Show(object, "ProjectilePath", {pathMaterial}).castShadows = false;
    });
    AddItemTemplate("LevelObjectSpawner", BuildObjectSpawner);
    AddItemTemplate("LevelProjectileSpawner", BuildProjectileSpawner);
}

}  // namespace ObstacleKit

}  // namespace Brimo
