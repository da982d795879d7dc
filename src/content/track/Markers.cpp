/*
 * Models the start pad, the spawnpoint and the key of the checkpoint, and registers the templates
 * that place them in a level. A template gives the item its component and a child "LevelObject",
 * which a build function fills with renderers, triggers and a gameplay component that is handed
 * references to those parts. Meshes and materials are found by name, and the order of the
 * materials passed to Show has to follow the slots the mesh function fills with Into.
 */
#include "content/kit/MeshBuilder.h"
#include "content/track/TrackContent.h"
#include "content/track/TrackParts.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/Spawnpoint.h"
#include "gameplay/objects/StartPlatform.h"
#include "level/files/ItemClass.h"
#include "level/items/LevelCheckpoint.h"
#include "level/items/LevelDebugSpawn.h"
#include "level/items/LevelSpawnpoint.h"
#include "level/items/LevelStart.h"

namespace Brimo {
namespace {

using namespace TrackParts;

/// Pads have no collider, so they are only as thick as keeps them from flickering against the ground.
constexpr float padHeight = 0.03f;
// Sizes both the pad's mesh and the ring that its specks rise from.
constexpr float padRadius = 1.25f;
/// Wider than the pad: crossing the track beside it counts too.
constexpr Vec3 spawnpointReach{9.0f, 5.0f, 2.0f};
// The key and its trigger both use this height, so they share a centre.
constexpr float keyHeight = 1.15f;
// From a centre 1.15 up, a radius of 1.7 still covers a circle of about 1.25 on the ground.
constexpr float keyReach = 1.7f;

/// Slots: frame, scrolling arrows, light.
std::shared_ptr<Mesh> StartMesh() {
    MeshBuilder pad;
    pad.Box({2.7f, 2.0f * padHeight, 4.0f}, 0.02f);
    // Lies 0.01 above the frame's top, 0.04 against 0.03, since faces at the same height would
    // flicker.
    pad.Into(1).At({0.0f, padHeight + 0.01f, 0.0f}).Plane({2.0f, 3.6f});
    // The strip spans 1.11 to 1.21, between the arrows, which end at 1.0, and the frame's edge at
    // 1.35.
    pad.Into(2).BothSides([&] { pad.At({1.16f, padHeight + 0.01f, 0.0f}).Plane({0.1f, 3.6f}); });
    return pad.Build("Start");
}

/// Slots: pad, light, trim.
std::shared_ptr<Mesh> SpawnpointMesh() {
    constexpr float top = padHeight + 0.01f;
    MeshBuilder pad;
    pad.Cylinder(padRadius, 2.0f * padHeight, 40);
    // A profile whose points share one height gives a flat ring, and one that ends at radius 0
    // gives a full disc.
    pad.Into(1).Lathe({{0.42f, top}, {0.0f, top}}, 24);
    // Each arc takes 8 to 82 degrees of its quarter, which leaves gaps of 16 degrees between
    // neighbours.
    pad.Around(Dir::up, 4, [&](int) { pad.Lathe({{1.0f, top}, {0.68f, top}}, 10, 8.0f, 82.0f); });
    pad.Into(2).Lathe({{1.18f, top}, {1.11f, top}}, 40);
    return pad.Build("Spawnpoint");
}

std::shared_ptr<Mesh> KeyMesh() {
    MeshBuilder key;
    key.At({0.0f, 0.3f, 0.0f}, {90.0f, 0.0f, 0.0f}).Torus(0.2f, 0.075f, 20);
    // The shaft runs from -0.57 to 0.13 and so ends inside the ring's tube, which spans 0.025 to
    // 0.175 at the bottom. Moving one without the other can open a gap.
    key.At({0.0f, -0.22f, 0.0f}).Cylinder(0.065f, 0.7f, 10);
    for (const float y : {-0.48f, -0.27f}) key.At({0.14f, y, 0.0f}).Box({0.24f, 0.12f, 0.1f}, 0.02f);
    return key.Build("Key");
}

std::shared_ptr<Mesh> KeyFrameMesh() {
    // Only six segments, so the ring comes out as a hexagon.
    return MeshBuilder().At({}, {90.0f, 0.0f, 0.0f}).Torus(0.88f, 0.05f, 6, 6).Build("Key frame");
}

std::shared_ptr<Mesh> ShineMesh() {
    // Tilted to face -z, towards someone coming down the track.
    return MeshBuilder().At({}, {-90.0f, 0.0f, 0.0f}).Plane({3.0f, 3.0f}).Build("Shine");
}

void BuildStart(GameObject& object) {
    GameObject& pad = AddUpright(object, "StartPlatform");
    MeshRenderer& renderer = Show(pad, "Start", {"Dark", "StartArrows", "LedStart"});
    renderer.castShadows = false;
    pad.AddComponent<StartPlatform>().platformRenderer = renderer;
    AddArrow(object);
}

/// Specks that rise from the pad's rim.
ParticleSystem& AddSparkle(GameObject& body, std::string name, Color color, float rate) {
    // Returns the system so that a caller can override these defaults, as BuildSpawnpoint does for
    // its rays.
    ParticleSystem& sparkle = body.AddChild(std::move(name)).AddComponent<ParticleSystem>();
    sparkle.sharedMaterials = {GetMaterial("Spark")};
    sparkle.shape = EmitterShape::Ring;
    sparkle.radius = padRadius * 0.85f;
    sparkle.coneAngle = 0.0f;
    sparkle.rate = rate;
    sparkle.startColor = color;
    sparkle.startLifetime = {0.9f, 1.5f};
    sparkle.startSpeed = {0.8f, 1.6f};
    sparkle.startSize = {0.12f, 0.22f};
    // The last colour is transparent, so specks fade out instead of vanishing at once.
    sparkle.colorOverLifetime = {Colors::white, Colors::white, Colors::white.WithAlpha(0.0f)};
    return sparkle;
}

void BuildSpawnpoint(GameObject& object) {
    const Color lit = Color::Hex(0xffc400);
    GameObject& body = AddUpright(object, "Body");
    Show(body, "Spawnpoint", {"Dark", "LedDark", "LedStart"}).castShadows = false;

    // Starts as an ordinary sparkle. The shorter life, higher speed and stretch set below turn the
    // specks into streaks.
    ParticleSystem& rays = AddSparkle(body, "Rays", lit, 22.0f);
    rays.startLifetime = {0.4f, 0.7f};
    rays.startSpeed = {4.0f, 6.0f};
    rays.stretch = 0.22f;

    Spawnpoint& spawnpoint = object.AddComponent<Spawnpoint>();
    spawnpoint.body = body;
    spawnpoint.triggerCollider = AddTrigger(body, "Spawnpoint", spawnpointReach);
    spawnpoint.particlesOnRay = rays;
    spawnpoint.particlesOnSparkle = AddSparkle(body, "Sparkle On", lit, 16.0f);
    spawnpoint.particlesOffSparkle = AddSparkle(body, "Sparkle Off", Color::Hex(0x3fdcff), 12.0f);
    // The rays and the "on" sparkle start inactive, which leaves only the "off" sparkle running
    // beside the dark light.
    rays.GetGameObject().SetActive(false);
    spawnpoint.particlesOnSparkle->GetGameObject().SetActive(false);
    AddArrow(object);
}

void BuildCheckpoint(GameObject& object) {
    Checkpoint& checkpoint = object.AddComponent<Checkpoint>();
    checkpoint.body = AddUpright(object, "Body", keyHeight);
    checkpoint.partKey = checkpoint.body->AddChild("Key");
    checkpoint.partFrame = checkpoint.body->AddChild("Frame");
    checkpoint.partShineContainer = checkpoint.body->AddChild("Shine Container");
    // The offset puts the shine 0.4 behind the key as seen by someone coming down the track. As it
    // sits on the child, turning the container swings the shine around the key's centre.
    checkpoint.partShine = AddChild(*checkpoint.partShineContainer, "Shine", Dir::forward * 0.4f);
    Show(*checkpoint.partKey, "Key", {"Gold"});
    Show(*checkpoint.partFrame, "KeyFrame", {"Dark"});
    Show(*checkpoint.partShine, "Shine", {"Shine"}).castShadows = false;

    // Hangs from the object and not from the body, so moving, turning or hiding the body leaves
    // the trigger where it is.
    GameObject& trigger = AddUpright(object, "Trigger", keyHeight);
    trigger.tag = "Checkpoint";
    SphereCollider& reach = trigger.AddComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.SetRadius(keyReach);
    checkpoint.triggerCollider = reach;
}

// The path comes from the item's type, so each type can have one template here. As `build` is a
// plain function pointer, a lambda passed for it must not capture anything.
template <class Item>
void AddItemTemplate(void (*build)(GameObject& levelObject)) {
    Resources::AddTemplate(ItemClass::TemplatePath(TypeName(typeid(Item))), [build](GameObject& item) {
        item.AddComponent<Item>();
        build(item.AddChild("LevelObject"));
    });
}

}  // namespace

void RegisterMarkers() {
    AddMesh("Start", StartMesh);
    AddMesh("Spawnpoint", SpawnpointMesh);
    AddMesh("Key", KeyMesh);
    AddMesh("KeyFrame", KeyFrameMesh);
    AddMesh("Shine", ShineMesh);
    AddItemTemplate<LevelStart>(BuildStart);
    AddItemTemplate<LevelSpawnpoint>(BuildSpawnpoint);
    AddItemTemplate<LevelCheckpoint>(BuildCheckpoint);
    // Its surface already stands it upright, a sphere's radius above the ground.
    AddItemTemplate<LevelDebugSpawn>([](GameObject& object) { object.AddChild("Arrow"); });
}

}  // namespace Brimo
