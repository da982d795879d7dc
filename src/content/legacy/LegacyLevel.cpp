/*
 * Describes one level in code and registers it, with its two materials, under the names by which
 * the scene and TiledTrack ask for them. BuildFirstLevel drives a TiledTrack: Lay and Skip move
 * its cursor on, while Place puts an object relative to where the cursor stands. The order of
 * those calls is therefore the layout of the course. The Add functions fill the objects that Place
 * returns with meshes, colliders and behaviours.
 */
#include "content/kit/Painter.h"
#include "content/legacy/LegacyContent.h"
#include "content/legacy/TiledTrack.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "legacy/Game.h"
#include "legacy/LevelZones.h"
#include "legacy/SpawnPointOld.h"

namespace Brimo {
namespace {

using namespace BrimoOld;

constexpr Color teal = Color::Hex(0x22b8a8);
constexpr Color ink = Color::Hex(0x23283a);

// The grey ground shows round the tile as a joint, and the white shows as a rim round the
// gradient. MeshBuilder::Face maps four corners to the whole texture, so one square of track shows
// one tile.
std::shared_ptr<Material> MakeTileMaterial() {
    const Figure tile = Figure::Box({2, 2, 124, 124}, 7);
    Painter glaze(128, 128, Color::Hex(0x9a8f8a));
    glaze.Fill(tile, Colors::white)
        .Fill(tile.Grown(-6),
              Brush::Linear({0, 0}, {128, 128}, {Color::Hex(0xe6e6e6), Color::Hex(0xfafafa)}));
    return Material::Create(Shaders::lit, Colors::white, glaze.ToTexture());
}

std::shared_ptr<Material> MakePaintMaterial() {
    const std::shared_ptr<Material> paint = Material::Create(Shaders::lit, Color::Hex(0xd8d8d8));
    paint->SetFloat("_Gloss", 0.4f);
    return paint;
}

void MakeTrigger(GameObject& object, Vec3 size) {
    auto& box = object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.SetSize(size);
    // Raised by half its height, so that the box stands on the object's origin: 4 high, it spans 0
    // to 4.
    box.SetCenter(Dir::up * size.y * 0.5f);
}

/// Half a ring that stands beside the track, with a string of lamps.
MeshRenderer& AddArch(GameObject& object, float radius, Color color, Color lampColor) {
    constexpr float legHeight = 1.2f;
    // The feet reach 0.6 below the surface. Between them the arc runs from +x over the top to -x,
    // so a radius of 2.3 peaks at 1.2 + 2.3 = 3.5.
    std::vector<Vec3> path{{radius, -0.6f, 0.0f}};
    for (const Vec2& point : MeshBuilder::Arc({0.0f, legHeight}, radius, 0.0f, 180.0f, 20))
        path.emplace_back(point, 0.0f);
    path.emplace_back(-radius, -0.6f, 0.0f);

    MeshBuilder arch;
    arch.Paint(color).Tube(path, 0.14f, 10);
    arch.BothSides([&] {
        arch.At({radius, -0.2f, 0.0f}).Paint(TiledTrack::slate).Box({0.6f, 0.9f, 0.6f}, 0.08f);
    });
    // Its shadow would lie far down the track, with nothing in view to cast it.
    TiledTrack::Show(object.AddChild("Arch"), arch).castShadows = false;

    MeshBuilder lamps;
    // The path has 23 points: 21 of the arc and a foot at either end. The odd indices 1 to 21 give
    // 11 lamps, from one end of the arc to the other, and skip the feet.
    for (std::size_t i = 1; i < path.size(); i += 2) lamps.At(path[i]).Sphere(0.22f, 12);
    // The lamps have an object and a material of their own, so that a caller can keep their
    // renderer and treat them apart from the arch, as AddCheckpoint does.
    MeshRenderer& renderer = MeshRenderer::AddTo(object.AddChild("Lamps"), lamps.Build("Lamps"),
                                                 {Material::Create(Shaders::unlit, lampColor)});
    renderer.castShadows = false;
    return renderer;
}

void AddCheckpoint(GameObject& object, int number) {
    // As wide as the arch, twice its radius of 2.3.
    MakeTrigger(object, {4.6f, 4.0f, 0.5f});
    auto& checkpoint = object.AddComponent<CheckpointZone>();
    checkpoint.number = number;
    checkpoint.lamps = AddArch(object, 2.3f, TiledTrack::slate, TiledTrack::cream);
    checkpoint.litColor = Color::Hex(0x4dff7a);
}

void AddFinish(GameObject& object) {
    MakeTrigger(object, {6.0f, 5.0f, 2.0f});
    object.AddComponent<FinishZone>();
    AddArch(object, 3.3f, TiledTrack::coral, Color::Hex(0xffe98a));
}

void AddCrate(GameObject& object) {
    constexpr float side = 0.7f;
    MeshBuilder crate;
    crate.Paint(TiledTrack::brass).Box(Vec3(side), 0.06f).Paint(TiledTrack::slate);
    crate.Around(Dir::up, 2, [&](int) { crate.At(Vec3()).Box({side + 0.03f, side + 0.03f, 0.16f}, 0.02f); });
    TiledTrack::Show(object, crate);
    object.SetLayer(LayersOld::TerrainDynamic);
    object.AddComponent<BoxCollider>().SetSize(Vec3(side));
    object.AddComponent<Rigidbody>().mass = 0.5f;
}

void AddBalloon(GameObject& object, Color color) {
    constexpr int gores = 12;
    std::vector<Vec2> profile = MeshBuilder::Arc({}, 2.4f, -35.0f, 90.0f, 10);
    // A narrow mouth below the arc. It goes first because a profile must run upwards for its
    // outside to face out.
    profile.insert(profile.begin(), {0.5f, -3.3f});

    MeshBuilder balloon;
    balloon.Around(Dir::up, gores, [&](int gore) {
        // Twelve gores of 30 degrees close the circle. An even number keeps the two colours
        // alternating across the seam.
        balloon.Paint(gore % 2 == 0 ? color : TiledTrack::cream).Lathe(profile, 2, 0.0f, 360.0f / gores);
    });
    balloon.Paint(TiledTrack::slate).At({0.0f, -4.3f, 0.0f}).Box({0.8f, 0.6f, 0.8f}, 0.08f);
    // The ropes span -4.05 to -3.25. That sinks them 0.05 into the basket, whose top is at -4.0,
    // and 0.05 past the mouth at -3.3.
    balloon.Around(Dir::up, 4, [&](int) { balloon.At({0.32f, -3.65f, 0.32f}).Cylinder(0.025f, 0.8f, 5); });
    TiledTrack::Show(object, balloon);
}

/// A bend, a hump, a sheet of ice, a second bend, a dive and a jump.
void BuildFirstLevel(GameObject& level) {
    TiledTrack track(level);
    // Set before the first stretch, so it lies 4 along it. BuildLegacyScene looks this object up
    // by name and needs it to exist.
    track.Place(SpawnPointOld::levelStartName, {0, 0, 4});
    AddBalloon(track.Place("Balloon", {-12, 3, 36}), TiledTrack::coral);
    track.Lay({.length = 14, .hasRails = true});
    track.Lay({.length = 16, .turn = 90, .hasRails = true});

    AddBalloon(track.Place("Balloon", {13, 2, 30}), teal);
    // Rising and falling by the same 0.8 brings the track back to its former height after 16 rows.
    track.Lay({.length = 8, .rise = 0.8f, .dark = teal, .layer = LayersOld::TerrainNoVertical});
    track.Lay({.length = 8, .rise = -0.8f, .dark = teal, .layer = LayersOld::TerrainNoVertical});
    AddCheckpoint(track.Place("Checkpoint 1", {0, 0, 1}), 1);
    track.Lay({.length = 4});
    track.Lay(
        {.length = 8, .light = Color::Hex(0xe4f8ff), .dark = Color::Hex(0x9fdcff), .tag = TagsOld::slippery});
    // Undoes the first bend, so the course heads the way it started.
    track.Lay({.length = 16, .turn = -90, .hasRails = true});

    AddCheckpoint(track.Place("Checkpoint 2", {0, 0, 1}), 2);
    AddBalloon(track.Place("Balloon", {-13, -1, 34}), TiledTrack::brass);
    AddBalloon(track.Place("Balloon", {16, 1, 60}), TiledTrack::coral);
    // Placed before the run-up is laid. The trigger is 14 deep round 11, so it covers 4 to 18 of
    // the 19 rows up to the jump, and from 3 below to 3 above the height here.
    GameObject& runUp = track.Place("Run-up View", {0, -3, 11});
    MakeTrigger(runUp, {5.0f, 6.0f, 14.0f});
    runUp.AddComponent<CameraViewZone>();
    track.Lay({.length = 3});
    track.Lay({.length = 12, .rise = -2});
    // A ramp rises with the square of the distance, so it is steepest at its lip, where the ball
    // leaves it.
    track.Lay({.length = 4, .rise = 1.0f, .isRamp = true, .dark = TiledTrack::brass});
    // The gap: the landing starts 2 further on and 1.6 below the lip.
    track.Skip({0, -1.6f, 2});

    // Half a crate's side of 0.7 is 0.35, so the crates rest on the stretch laid next, near its
    // far end.
    for (const Vec3& place : {Vec3(-0.9f, 0.35f, 12), Vec3(0.1f, 0.35f, 12.6f), Vec3(1.2f, 0.35f, 12)})
        AddCrate(track.Place("Crate", place));
    track.Lay({.length = 16, .width = 6, .hasRails = true});
    AddFinish(track.Place(Game::levelFinishName, {0, 0, 3}));
    track.Lay({.length = 8, .width = 6, .dark = ink});
}

}  // namespace

// Must run before BuildLegacyScene, which builds the level from this template and loads both
// materials on the way. The functions themselves are registered, not their results.
void RegisterLegacyContent() {
    Resources::AddAsset(TiledTrack::tileMaterial, MakeTileMaterial);
    Resources::AddAsset(TiledTrack::paintMaterial, MakePaintMaterial);
    Resources::AddTemplate(Game::LevelPath(1), BuildFirstLevel);
}

}  // namespace Brimo
