// A gate's middle is modelled from x = -1 to 1 and stretched by its item. Its side is the left one, reaching
// from the joint at x = 0 outwards; it is turned round for the right, so it looks the same from both ends.

#include "content/kit/MeshBuilder.h"
#include "content/track/TrackContent.h"
#include "content/track/TrackParts.h"
#include "engine/assets/Resources.h"
#include "foundation/Layers.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/FinishPlatform.h"
#include "level/files/ItemClass.h"
#include "level/items/LevelCheckpointV2.h"
#include "level/items/LevelFinish.h"

namespace Brimo {
namespace {

using namespace TrackParts;

constexpr float floorHeight = 0.03f;
/// Whatever spans the track is above the chase camera.
constexpr float headroom = 4.6f;
constexpr float postFoot = -0.7f;
/// Tall enough to catch a sphere in the air. The item scales the width.
constexpr Vec3 triggerSize{1.0f, 9.0f, 0.8f};

constexpr float beamHeight = 0.5f;
constexpr float gatePostWidth = 0.5f;

constexpr float bannerHeight = 1.2f;
constexpr float bannerDepth = 0.4f;
constexpr float finishPostWidth = 0.7f;
constexpr float finishEndWidth = LevelFinish::width * 0.5f - LevelFinish::joint;
constexpr float wingLength = LevelFinish::width * 0.5f + finishPostWidth * 0.5f;

constexpr int keyLightCount = 8;
/// `FinishPlatform` stretches the strip from its origin towards this x, by 0.1375 of the way a light.
constexpr float keyStripEnd = -3.163678f;
constexpr float keyStripStart = 0.5f;
constexpr float keyStripLength = keyStripStart - keyStripEnd;
constexpr float keyPitch = keyStripLength * 0.1375f;
constexpr float keyStripHeight = 0.62f;

/// A box from x = `from` to `to`, with its middle at `height`.
void Bar(MeshBuilder& mesh, float from, float to, float height, Vec2 thicknessAndDepth) {
    mesh.At({(from + to) * 0.5f, height, 0.0f}).Box({to - from, thicknessAndDepth.x, thicknessAndDepth.y});
}

/// The gate's line on the ground and its beam. Slots: light, body.
void AddGateSpan(MeshBuilder& mesh, float from, float to) {
    const float beam = headroom + beamHeight * 0.5f;
    Bar(mesh.Into(0), from, to, 0.0f, {2.0f * floorHeight + 0.02f, 0.4f});
    Bar(mesh, from, to, beam, {0.2f, 0.46f});
    Bar(mesh.Into(1), from, to, 0.0f, {2.0f * floorHeight, 0.8f});
    Bar(mesh, from, to, beam, {beamHeight, 0.4f});
}

/// A post that is clamped to the track's edge at x = `edge`, with a light down each face.
void AddPost(MeshBuilder& mesh, float edge, float width, float top, int bodySlot, int lightSlot) {
    const float x = edge - width * 0.5f;
    mesh.Into(bodySlot).At({x, (top + postFoot) * 0.5f, 0.0f}).Box({width, top - postFoot, width}, 0.07f);
    mesh.At({x - 0.05f, -0.2f, 0.0f}).Box({width + 0.2f, 0.8f, width + 0.6f}, 0.12f);
    mesh.Into(lightSlot).At({x, headroom * 0.5f + 0.2f, 0.0f});
    mesh.Box({width * 0.42f, headroom - 0.7f, width + 0.04f})
        .Box({width + 0.04f, headroom - 0.7f, width * 0.42f});
    mesh.At({x, top + 0.08f, 0.0f}).Box({width * 0.7f, 0.24f, width * 0.7f}, 0.06f);
}

std::shared_ptr<Mesh> GateMiddleMesh() {
    MeshBuilder mesh;
    AddGateSpan(mesh, -1.0f, 1.0f);
    return mesh.Build("Gate middle");
}

std::shared_ptr<Mesh> GateSideMesh() {
    MeshBuilder mesh;
    AddGateSpan(mesh, -LevelCheckpointV2::endWidth, 0.0f);
    AddPost(mesh, -LevelCheckpointV2::endWidth, gatePostWidth, headroom + beamHeight + 0.15f, 1, 0);
    return mesh.Build("Gate side");
}

/// Slots: light, trim, body.
std::shared_ptr<Mesh> GateMarkerMesh() {
    constexpr float top = floorHeight + 0.03f;
    MeshBuilder mesh;
    mesh.Lathe({{0.62f, top}, {0.42f, top}}, 32);
    mesh.Into(1).Lathe({{0.2f, top}, {0.0f, top}}, 16);
    mesh.Into(2).Cylinder(0.8f, 2.0f * top - 0.02f, 32);
    return mesh.Build("Gate marker");
}

/// The chequered line and banner, each edged with lights.
void AddFinishSpan(MeshBuilder& mesh, float from, float to, int tileSlot, int lightSlot) {
    const float middle = (from + to) * 0.5f;
    const Vec2 tiles{to - from, bannerHeight};
    mesh.Into(tileSlot).At({middle, floorHeight, 0.0f}).Plane(tiles);
    for (const float side : {-1.0f, 1.0f}) {
        const float bannerMiddle = headroom + bannerHeight * 0.5f;
        mesh.Into(tileSlot)
            .At({middle, bannerMiddle, side * bannerDepth * 0.5f}, {side * 90.0f, 0.0f, 0.0f})
            .Plane(tiles);
        mesh.Into(lightSlot)
            .At({middle, floorHeight, side * (bannerHeight * 0.5f + 0.09f)})
            .Plane({tiles.x, 0.18f});
        Bar(mesh, from, to, bannerMiddle + side * (bannerHeight * 0.5f + 0.06f),
            {0.12f, bannerDepth + 0.06f});
    }
}

/// Slots: tile, light.
std::shared_ptr<Mesh> FinishMiddleMesh() {
    MeshBuilder mesh;
    AddFinishSpan(mesh, -1.0f, 1.0f, 0, 1);
    return mesh.Build("Finish middle");
}

/// Slots: post, tile, light.
std::shared_ptr<Mesh> FinishSideMesh() {
    MeshBuilder mesh;
    AddPost(mesh, -finishEndWidth, finishPostWidth, headroom + bannerHeight + 0.3f, 0, 2);
    AddFinishSpan(mesh, -finishEndWidth, 0.0f, 1, 2);
    return mesh.Build("Finish side");
}

/// A boom from its hinge along `direction` of x, with half a lock at its tip. Slot 0 is its body.
std::shared_ptr<Mesh> WingMesh(float direction, int lockSlot, int hubSlot) {
    MeshBuilder mesh;
    mesh.At({direction * wingLength * 0.5f, 0.0f, 0.0f}).Box({wingLength, 0.36f, 0.16f}, 0.04f);
    mesh.Into(hubSlot).At({}, {90.0f, 0.0f, 0.0f}).Cylinder(0.3f, 1.0f, 16);
    mesh.Into(lockSlot).At({direction * (wingLength - 0.19f), 0.0f, 0.0f}).Box({0.4f, 0.8f, 0.26f}, 0.06f);
    for (const float x : {1.0f, 1.9f, 2.8f}) mesh.At({direction * x, 0.0f, 0.0f}).Box({0.45f, 0.38f, 0.18f});
    return mesh.Build("Barrier wing");
}

template <class Gate>
void AddBodyParts(Gate& gate, GameObject& holder, const char* tag) {
    gate.bobyMiddle = holder.AddChild("Middle");
    gate.bobyEndLeft = holder.AddChild("End Left");
    gate.bobyEndRight = AddChild(holder, "End Right", {}, 180.0f);
    gate.triggerCollider = AddTrigger(holder, tag, triggerSize);
}

void BuildGate(GameObject& root) {
    LevelCheckpointV2& item = root.AddComponent<LevelCheckpointV2>();
    item.originalMeshMiddle = GetMesh("GateMiddle");
    item.originalMeshSide = GetMesh("GateSide");

    GameObject& object = root.AddChild("LevelObject");
    GameObject& holder = AddUpright(object, "Holder");
    CheckpointV2& gate = object.AddComponent<CheckpointV2>();
    AddBodyParts(gate, holder, "CheckpointV2");
    Show(*gate.bobyMiddle, "GateMiddle", {"LedWaiting", "Dark"});
    for (const auto& end : {gate.bobyEndLeft, gate.bobyEndRight})
        Show(*end, "GateSide", {"LedWaiting", "Dark"});
    gate.bobySpawnpoint = holder.AddChild("Spawnpoint Marker");
    Show(*gate.bobySpawnpoint, "GateMarker", {"LedWaiting", "Light", "Dark"}).castShadows = false;

    gate.materialLedNotActivated = GetMaterial("LedWaiting");
    gate.materialLedActivated = GetMaterial("LedReached");
    gate.materialBodyNotActivated = GetMaterial("Dark");
    gate.materialBodyActivated = GetMaterial("BodyReached");
    AddArrow(object);
}

/// Makes a wing solid. It stands behind the trigger, so only a locked finish is ever hit.
MeshRenderer& BuildWing(GameObject& wing, float direction, const std::string& mesh, Materials materials) {
    wing.SetLayer(Layers::Obstacle);
    BoxCollider& box = wing.AddComponent<BoxCollider>();
    box.SetCenter(Dir::right * (direction * wingLength * 0.5f));
    box.SetSize({wingLength, 0.8f, 0.3f});
    return Show(wing, mesh, materials);
}

void AddBarrier(FinishPlatform& finish, GameObject& holder) {
    // The turns that `FinishPlatform` gives the wings lift both when each points along its hinge's +x.
    GameObject& leftHinge = AddChild(holder, "Hinge Left", {-wingLength, 0.65f, 0.8f});
    GameObject& rightHinge = AddChild(holder, "Hinge Right", {wingLength, 0.65f, 0.8f}, 180.0f);
    finish.barrierLeft = AddChild(leftHinge, "Barrier Left", {}, 180.0f);
    finish.barrierRight = rightHinge.AddChild("Barrier Right");
    finish.rendBarrierLeft =
        BuildWing(*finish.barrierLeft, -1.0f, "WingLeft", {"Light", "Dark", "LedLocked"});
    finish.rendBarrierRight =
        BuildWing(*finish.barrierRight, 1.0f, "WingRight", {"Light", "LedLocked", "Dark"});
}

void AddKeyLights(FinishPlatform& finish, GameObject& holder) {
    // Turned round, so that it grows to the right for whoever rolls up.
    GameObject& strip =
        AddChild(holder, "Keys", {-1.8f, headroom + bannerHeight * 0.5f, -bannerDepth * 0.6f}, 180.0f);
    finish.keysBgTile = AddChild(strip, "Strip", Dir::right * keyStripStart);
    finish.keysBgCap = AddChild(strip, "Strip Cap", Dir::right * keyStripEnd);
    Show(*finish.keysBgTile, "KeyStrip", {"Dark"}).castShadows = false;
    Show(*finish.keysBgCap, "KeyStripCap", {"Dark"}).castShadows = false;
    for (int i = 0; i < keyLightCount; ++i) {
        const Vec3 place{keyStripStart - keyPitch * (static_cast<float>(i) + 0.9f), 0.0f, 0.05f};
        MeshRenderer& light = Show(AddChild(strip, "Key Light", place), "KeyLight", {"LedLocked"});
        light.castShadows = false;
        finish.keys.push_back(light);
    }
}

void BuildFinish(GameObject& root) {
    LevelFinish& item = root.AddComponent<LevelFinish>();
    item.originalMeshMiddle = GetMesh("FinishMiddle");
    item.originalMeshSide = GetMesh("FinishSide");

    GameObject& object = root.AddChild("LevelObject");
    GameObject& holder = AddUpright(object, "Holder");
    FinishPlatform& finish = object.AddComponent<FinishPlatform>();
    AddBodyParts(finish, holder, "Finish");
    finish.rendMiddle = Show(*finish.bobyMiddle, "FinishMiddle", {"ChequerLocked", "LedLocked"});
    finish.rendMarginLeft = Show(*finish.bobyEndLeft, "FinishSide", {"Dark", "ChequerLocked", "LedLocked"});
    finish.rendMarginRight = Show(*finish.bobyEndRight, "FinishSide", {"Dark", "ChequerLocked", "LedLocked"});
    AddBarrier(finish, holder);
    AddKeyLights(finish, holder);

    finish.matLedOff = finish.matBarrierLockClosed = finish.matBarrierKeyOff = GetMaterial("LedLocked");
    finish.matLedOn = finish.matBarrierLockOpened = finish.matBarrierKeyOn = GetMaterial("LedReached");
    finish.matMarginOff = GetMaterial("Dark");
    finish.matMarginOn = GetMaterial("BodyReached");
    finish.matMarginTileOff = finish.matMiddleTileOff = GetMaterial("ChequerLocked");
    finish.matMarginTileOn = finish.matMiddleTileOn = GetMaterial("ChequerOpen");
}

std::shared_ptr<Mesh> DiscMesh(float radius) {
    return MeshBuilder().At({}, {90.0f, 0.0f, 0.0f}).Cylinder(radius, 0.06f, 20).Build("Disc");
}

std::shared_ptr<Mesh> KeyStripMesh() {
    MeshBuilder mesh;
    Bar(mesh, -keyStripLength, 0.0f, 0.0f, {keyStripHeight, 0.06f});
    return mesh.Build("Key strip");
}

}  // namespace

void RegisterGates() {
    AddMesh("GateMiddle", GateMiddleMesh);
    AddMesh("GateSide", GateSideMesh);
    AddMesh("GateMarker", GateMarkerMesh);
    AddMesh("FinishMiddle", FinishMiddleMesh);
    AddMesh("FinishSide", FinishSideMesh);
    AddMesh("WingLeft", [] { return WingMesh(-1.0f, 2, 1); });
    AddMesh("WingRight", [] { return WingMesh(1.0f, 1, 2); });
    AddMesh("KeyStrip", KeyStripMesh);
    AddMesh("KeyStripCap", [] { return DiscMesh(keyStripHeight * 0.5f); });
    AddMesh("KeyLight", [] { return DiscMesh(0.21f); });
    Resources::AddTemplate(ItemClass::TemplatePath("LevelCheckpointV2"), BuildGate);
    Resources::AddTemplate(ItemClass::TemplatePath("LevelFinish"), BuildFinish);
}

}  // namespace Brimo
