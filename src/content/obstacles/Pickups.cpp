/*
 * Builds the meshes and the object templates of what a player collects. `RegisterPickups`
 * registers each mesh under a name, and a template shows its mesh by that same name, so the two
 * strings have to agree. A template that shows a mesh gives its root two children at hover height,
 * a sphere trigger and a spinner that holds the mesh, and hands both to the gameplay component on
 * the root.
 */
#include "content/obstacles/ObstacleKit.h"

#include "content/track/TrackParts.h"
#include "gameplay/objects/CollectableContainer.h"
#include "gameplay/objects/CollectableKey.h"
#include "level/items/obstacles/LevelCollectable.h"
#include "level/items/obstacles/LevelCollectableKey.h"

namespace Brimo {

namespace ObstacleKit {
namespace {

// With a height of 0.65 and a `reach` of 0.6, the trigger sphere spans 0.05 to 1.25 above the
// root.
constexpr float hoverHeight = 0.65f;
constexpr float reach = 0.6f;
/// Half lit and half shining, so that the side away from the sun stays bright.
constexpr float lustre = 0.55f;
constexpr Color energy = Color::Hex(0x0a9cff);
constexpr Color groupColors[] = {Color::Hex(0xff5a5a), Color::Hex(0xffb13a), Color::Hex(0x57d96b),
                                 Color::Hex(0x4aa8ff), Color::Hex(0xc76bff)};

/// The meshes are drawn standing in the xy plane.
void BuildCoin(MeshBuilder& mesh) {
    // Cylinders and lathes are drawn round y. The quarter turn about x lays that axis along z, and
    // the rim below is drawn in the same placement.
    mesh.At({}, {90, 0, 0}).Paint(Color::Hex(0xf09a10, lustre)).Cylinder(0.36f, 0.06f, 20);
    // The last point repeats the first, which closes the profile into a solid ring. It reaches
    // 0.06 to either side, past the disc's 0.03.
    mesh.Paint(gold.WithAlpha(lustre))
        .Lathe({{0.32f, 0.03f},
                {0.32f, -0.03f},
                {0.35f, -0.06f},
                {0.42f, -0.05f},
                {0.42f, 0.05f},
                {0.35f, 0.06f},
                {0.32f, 0.03f}},
               20);
    std::vector<Vec2> star;
    // Even corners lie 0.26 from the middle and odd ones 0.12. Corner 0 has angle 0, which gives
    // (0, 0.26), so one tip points straight up.
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * Math::pi / 5.0f;
        star.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? 0.26f : 0.12f));
    }
    mesh.At(Vec3()).Paint(Color::Hex(0xffec94, lustre)).Prism(star, 0.11f);
}

void BuildEnergy(MeshBuilder& mesh) {
    const std::vector<Vec2> bolt{{0.16f, 0.5f},   {-0.3f, -0.08f}, {-0.04f, -0.08f},
                                 {-0.16f, -0.5f}, {0.3f, 0.1f},    {0.04f, 0.1f}};
    mesh.Paint(energy.WithAlpha(lustre)).Prism(bolt, 0.14f);
    // The same outline is drawn smaller but thicker, 0.17 against 0.14, or the white core would be
    // buried inside the blue bolt.
    mesh.At({}, {}, {0.55f, 0.6f, 1.0f}).Paint(Glowing(Colors::white)).Prism(bolt, 0.17f);
}

void BuildKey(MeshBuilder& mesh) {
    mesh.Paint(gold.WithAlpha(lustre)).At({0, 0.42f, 0}, {90, 0, 0}).Torus(0.24f, 0.075f, 20);
    // Each `At` replaces the placement before it. The shaft runs from -0.55 to 0.21 and so meets
    // the ring, whose centre line comes down to 0.42 - 0.24 = 0.18.
    mesh.At({0, -0.17f, 0}).Cylinder(0.065f, 0.76f, 10).At({0, 0.11f, 0}).Cylinder(0.11f, 0.07f, 10);
    mesh.At({0.15f, -0.47f, 0})
        .Box({0.28f, 0.11f, 0.1f}, 0.02f)
        .At({0.12f, -0.28f, 0})
        .Box({0.22f, 0.11f, 0.1f}, 0.02f);
    mesh.At({0, 0.42f, 0}).Paint(Glowing(energy)).Sphere(0.12f, 10);
}

/// The part that spins about its z, which is up; its child shows the mesh.
MeshRenderer& AddSpinner(GameObject& root, const std::string& meshName, Ref<GameObject>& spinner) {
    spinner = root.AddChild("Container");
    spinner->GetTransform().SetLocalPosition({0, 0, hoverHeight});
    MeshRenderer& renderer = Show(TrackParts::AddUpright(*spinner, "Holder"), meshName, {treasureMaterial});
    renderer.receiveShadows = false;
    return renderer;
}

Collider& AddTrigger(GameObject& root, std::string tag) {
    GameObject& object = root.AddChild("Trigger");
    object.tag = std::move(tag);
    object.GetTransform().SetLocalPosition({0, 0, hoverHeight});
    SphereCollider& trigger = object.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.SetRadius(reach);
    return trigger;
}

template <class Kind>
void AddCollectable(const std::string& name) {
    Resources::AddTemplate("Prefabs/_Level/Collectable" + name, [name](GameObject& root) {
        Kind& collectable = root.AddComponent<Kind>();
        collectable.trigger = AddTrigger(root, "Collectable");
        MeshRenderer& renderer = AddSpinner(root, name, collectable.container);
        // Decided at compile time, so the other kinds need no `renderer` field.
        if constexpr (std::same_as<Kind, CollectableDummy>) collectable.renderer = renderer;
    });
}

void AddGroupMaterial(const std::string& suffix, Color color) {
    Resources::AddAsset("Materials/CollectableGroup" + suffix,
                        [color] { return Material::Create(Shaders::litTransparent, color); });
}

}  // namespace

void RegisterPickups() {
    AddMesh("Coin", BuildCoin);
    AddMesh("Energy", BuildEnergy);
    AddMesh("Key", BuildKey);
    AddMesh("Dummy", [](MeshBuilder& mesh) { mesh.At({}, {45, 0, 45}).Box(Vec3(0.5f), 0.06f); });
    AddCollectable<CollectableCoin>("Coin");
    AddCollectable<CollectableEnergy>("Energy");
    AddCollectable<CollectableDummy>("Dummy");
    // `groupColors` needs an entry for each group. Group 2, for example, becomes
    // "Materials/CollectableGroup2" in the third colour.
    for (int group = 0; group < collectableGroupCount; ++group)
        AddGroupMaterial(std::to_string(group), groupColors[group]);
    AddGroupMaterial("Default", steel);

    // The item class is spelled out because it cannot be deduced from a lambda.
    AddItemTemplate<LevelCollectable>("LevelCollectable", [](GameObject& object, LevelCollectable&) {
        object.AddComponent<CollectableContainer>();
    });
    AddItemTemplate<LevelCollectableKey>("LevelCollectableKey", [](GameObject& object, LevelCollectableKey&) {
        CollectableKey& key = object.AddComponent<CollectableKey>();
        key.aniSpeedRotate = 120.0f;
        // The tag differs from the "Collectable" of the other pickups, though the sphere is the
        // same.
        key.triggerCollider = AddTrigger(object, "LevelKey");
        AddSpinner(object, "Key", key.key);
    });
}

}  // namespace ObstacleKit

}  // namespace Brimo
