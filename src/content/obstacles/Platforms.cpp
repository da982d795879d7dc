#include "content/obstacles/ObstacleKit.h"

#include "foundation/Layers.h"
#include "level/items/obstacles/LevelBalancePlatform.h"

namespace Brimo {

namespace ObstacleKit {
namespace {

/// Columns: chamfers, the bands of the top and bottom (outer edge on the right), long sides, ends.
std::shared_ptr<Material> BalanceFrame() {
    Painter frame = BoxLayout(Shaded(tilting, 0.85f));
    frame.Fill(Column(255, 512), tilting);
    for (float v = -256.0f; v <= 1024.0f; v += 256.0f) {
        frame.Fill(Figure::Polygon({{300, v}, {465, v + 140}, {465, v + 250}, {300, v + 110}}), graphite);
    }
    frame.Fill(Column(640, 766), graphite).Fill(Column(940, 1024), graphite);
    return Textured(frame);
}

/// v runs from the axis towards either end. The rungs fade away from it.
std::shared_ptr<Material> BalancePanel() {
    constexpr float unitsCovered = 16.0f;
    Painter panel(4, 1024, deck);
    panel.SetExtent({1.0f, unitsCovered});
    const auto across = [](float from, float depth) { return Figure::Box({-9.0f, from, 19.0f, depth}); };
    panel.Fill(across(-1.0f, 1.3f), tilting).Fill(across(-1.0f, 1.06f), graphite);
    for (float z = 0.6f; z < unitsCovered; z += 0.6f)
        panel.Fill(across(z, 0.05f + 0.12f / (1.0f + z * z)), tilting.WithAlpha(0.35f + 0.6f / (1.0f + z)));

    const std::shared_ptr<Material> material =
        Material::Create(Shaders::lit, Colors::white, panel.ToTexture(WrapMode::Clamp));
    material->SetTextureScale("_MainTex", {1.0f, 4.0f / unitsCovered});
    return material;
}

/// Columns: corners, two bands of the bottom, two of the top, sides. Each has its outer edge on the left.
std::shared_ptr<Material> MovingFrame() {
    const Color light = Glowing(Color::Hex(0xe4dcff));
    Painter frame = BoxLayout(travelling);
    frame.Fill(Column(170, 508), graphite).Fill(Figure::Box({-10, 342, 180, 340}), graphite);
    for (const float left : {512.0f, 686.0f}) {
        frame.Fill(Column(left + 140, left + 164), graphite);
        for (const float v : {126.0f, 638.0f}) frame.Replace(Figure::Box({left + 55, v, 40, 260}, 18), light);
    }
    frame.Replace(Figure::Box({66, 92, 56, 112}, 26), light);
    frame.Fill(Column(900, 1024), graphite).Replace(Column(945, 970), Glowing(travelling));
    return Textured(frame);
}

/// The generator repeats a panel 3.125 times in the width of its frame: this brings it to about once a unit.
constexpr float movingPanelScale = 0.6f / 3.125f;

std::shared_ptr<Material> MovingPanel(Color plate, Color pattern) {
    Painter panel(128, 128, plate);
    panel.SetExtent({1, 1}).Fill(Figure::Regular({0.5f, 0.5f}, 0.36f, 4).Outline(0.06f), pattern);
    panel.Fill(Figure::Regular({0.5f, 0.5f}, 0.12f, 4), pattern);
    return Scaled(Textured(panel), movingPanelScale);
}

/// Nuts stand out from the slab's side along +x.
void BuildMovingNut(MeshBuilder& mesh) {
    mesh.At({0.03f, 0, 0}, {0, 0, -90}).Paint(tilting).Cylinder(0.2f, 0.06f, 16);
}

void BuildStationaryNut(MeshBuilder& mesh) {
    mesh.At({0.06f, 0, 0}, {0, 0, -90}).Paint(graphite).Cylinder(0.15f, 0.12f, 6);
    mesh.Paint(Glowing(tilting)).Cylinder(0.06f, 0.15f, 10);
}

void BuildBalancePlatform(GameObject& object, LevelBalancePlatform&) {
    GameObject& slab = object.AddChild("PlatformObject");
    slab.SetLayer(Layers::TerrainDynamic);
    for (const std::string number : {"1", "2"}) {
        Show(object.AddChild("BalanceNutStationary" + number), "StationaryNut");
        Show(slab.AddChild("BalanceNutMoving" + number), "MovingNut");
    }
}

}  // namespace

void RegisterPlatforms() {
    Resources::AddBakedAsset("Materials/BalancePlatform1", BalanceFrame);
    Resources::AddBakedAsset("Materials/BalancePlatform2", BalancePanel);
    Resources::AddBakedAsset("Materials/MovingPlatform1", MovingFrame);
    Resources::AddBakedAsset("Materials/MovingPlatform2",
                             [] { return MovingPanel(graphite, Glowing(travelling)); });
    Resources::AddBakedAsset("Materials/MovingPlatform3",
                             [] { return MovingPanel(deck, Math::Lerp(deck, travelling, 0.4f)); });
    AddMesh("MovingNut", BuildMovingNut);
    AddMesh("StationaryNut", BuildStationaryNut);
    AddItemTemplate("LevelBalancePlatform", BuildBalancePlatform);
}

}  // namespace ObstacleKit

}  // namespace Brimo
