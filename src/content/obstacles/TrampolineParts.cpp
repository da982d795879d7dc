/*
 * Makes the trampoline's two meshes and its item template. The frame stays put, while the pad is
 * an object of its own with the spring in its mesh, so that the gameplay component can move both
 * together. A separate trigger child reports to that component.
 */
#include "content/obstacles/ObstacleKit.h"

#include "content/track/TrackParts.h"
#include "gameplay/objects/Trampoline.h"
#include "level/items/obstacles/LevelTrampoline.h"

namespace Brimo {

namespace ObstacleKit {
namespace {

// The parts are one unit across, and the item makes them 1.9 times as high. They lie almost flush with the
// ground, since the sphere rolls straight onto them.
constexpr float padRadius = 0.38f;
// Just above the frame's plate at 0.016 and its lights at 0.021, so the pad is the highest part.
constexpr float padTop = 0.022f;
// Sets the depth of both the housing and the spring, which therefore keep fitting each other.
constexpr float stroke = 0.4f;

void BuildFrame(MeshBuilder& mesh) {
    mesh.Paint(graphite).Lathe({{0.5f, 0.0f}, {0.47f, 0.016f}, {0.0f, 0.016f}}, 32);
    // The lights start 0.002 below the surface of the plate, so that no gap shows under their
    // outer edge.
    mesh.At({0, 0.014f, 0}).Paint(Glowing(bouncing));
    // Eight lights of 35 degrees with gaps of 10: 5 to 40, 50 to 85, and so on up to 320 to 355.
    for (float from = 5.0f; from < 360.0f; from += 45.0f)
        mesh.Lathe({{0.46f, 0.0f}, {0.45f, 0.007f}, {0.41f, 0.007f}}, 4, from, from + 35.0f);
    // The housing that the spring rests in, seen from under the track.
    mesh.At(Vec3()).Paint(graphite).Lathe(
        {{0.0f, -stroke - 0.04f}, {0.3f, -stroke - 0.04f}, {0.4f, -stroke * 0.5f}, {0.4f, 0.0f}}, 16);
}

void BuildPad(MeshBuilder& mesh) {
    mesh.Paint(bouncing).Lathe({{0.0f, -0.02f}, {padRadius, -0.02f}, {padRadius, padTop}}, 32);
    const float radii[] = {padRadius, 0.3f, 0.24f, 0.16f, 0.09f, 0.0f};
    // Each pass fills the flat ring between two neighbouring radii, and the last one closes the
    // middle at 0. Green and pale rings alternate, with green both outermost and in the centre.
    for (std::size_t ring = 0; ring + 1 < std::size(radii); ++ring) {
        mesh.Paint(ring % 2 == 0 ? bouncing.WithAlpha(0.6f) : deck)
            .Lathe({{radii[ring], padTop}, {radii[ring + 1], padTop}}, 32);
    }
    std::vector<Vec3> coil;
    constexpr int points = 36;
    // Three turns of twelve steps each, with both ends included. The coil descends from -0.03 to
    // -0.41. With the tube's 0.022 it ends at -0.432, just above the housing's floor at -0.44.
    for (int i = 0; i <= points; ++i) {
        const float share = static_cast<float>(i) / points;
        const float angle = share * 6.0f * Math::pi;
        coil.push_back({0.22f * std::cos(angle), -0.03f - share * (stroke - 0.02f), 0.22f * std::sin(angle)});
    }
    mesh.Paint(steel).Tube(coil, 0.022f, 5);
}

void BuildTrampoline(GameObject& object, LevelTrampoline&) {
    Trampoline& trampoline = object.AddComponent<Trampoline>();
    GameObject& holder = TrackParts::AddUpright(object, "Holder");
    GameObject& body = holder.AddChild("Body");
    Show(body, "TrampolineFrame").castShadows = false;
    trampoline.trampoline = Show(body.AddChild("Pad"), "TrampolinePad").GetGameObject();

    GameObject& trigger = holder.AddChild("Trigger");
    trigger.GetTransform().SetLocalPosition({0, 0.1f, 0});
    trampoline.triggerCollider = trigger.AddComponent<BoxCollider>();
    // As a trigger it notices the sphere without blocking its way.
    trampoline.triggerCollider->isTrigger = true;
    trigger.AddComponent<TrampolineTrigger>().target = trampoline;
}

}  // namespace

void RegisterTrampoline() {
    AddMesh("TrampolineFrame", BuildFrame);
    AddMesh("TrampolinePad", BuildPad);
    AddItemTemplate("LevelTrampoline", BuildTrampoline);
}

}  // namespace ObstacleKit

}  // namespace Brimo
