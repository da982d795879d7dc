/*
 * Paints the ground's textures and registers the material set of each terrain look, along with the
 * friction materials. The tops are registered once and shared by name, so several looks can use
 * "Panels", while margin, wall and bottom are made for each look from its own colours. A look's
 * set is a MaterialsTerrain that gathers these four materials by name. Pictures are painted in
 * units of track, and texture scales keep them at that size on the ground.
 */
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/track/TrackContent.h"
#include "content/track/TrackParts.h"
#include "engine/assets/Resources.h"
#include "geometry/MaterialsTerrain.h"

namespace Brimo {
namespace {

using namespace TrackParts;

/// A top's texture covers 4 by 4 units, with the track's centre line at u = 0.5.
constexpr int topPixels = 512;
/// Makes the textures of margins and walls, whose v runs 2.475 to the unit, repeat with the top's.
constexpr Vec2 rimScale{1.0f, 0.25f / 2.475f};

// The name is also the stem of the look's own resources: "Terrain_1" leads to "Terrain_1Margin",
// "Terrain_1Wall" and "Terrain_1Bottom".
struct Look {
    std::string name;
    const char* top;  ///< The name of a material.
    Color margin;
    Color dash;  ///< Alternates with the margin's colour, like a kerb.
    Color wall;
};

const Look looks[]{
    {"Terrain_1", "Panels", Color::Hex(0xff5a3c), Color::Hex(0xfff1e6), Color::Hex(0x3c4a63)},
    {"Terrain_2", "Panels", Color::Hex(0x2f7dff), Color::Hex(0x9fe8ff), Color::Hex(0x3a4260)},
    {"Terrain_3", "Panels", Color::Hex(0xe8306e), Color::Hex(0xffe3ee), Color::Hex(0x33405c)},
    {"Terrain_4", "Panels", Color::Hex(0x00a7a0), Color::Hex(0xdcfff8), Color::Hex(0x2f4650)},
    {"Terrain_5", "Panels", Color::Hex(0x7a4dff), Color::Hex(0xe4daff), Color::Hex(0x38335a)},
    {"TerrainSlippery", "Ice", Color::Hex(0xe9faff), Color::Hex(0xbfeaff), Color::Hex(0x5fb0e0)},
    {"TerrainTemporary", "Cracked", Color::Hex(0xffc21a), Color::Hex(0x2b2620), Color::Hex(0x2f5a50)},
    {"TerrainRamp", "Ramp", Color::Hex(0xffb000), Color::Hex(0xffe9a8), Color::Hex(0x2c3448)},
};

struct Grip {
    const char* name;
    float friction;
    PhysicCombine combine;
};

// The slippery entry takes the minimum so that the other surface can't win back grip: against an
// averaging partner of 1.0 the pair gets 0.3, where an average would give 0.65.
constexpr Grip grips[]{
    {"Terrain", 1.0f, PhysicCombine::Average},
    {"TerrainTemporary", 1.0f, PhysicCombine::Average},
    {"TerrainSlippery", 0.3f, PhysicCombine::Minimum},
};

/// A tiling picture that is painted in units of track.
Painter TopPainter(Color background) {
    // 512 pixels over 4 units make 128 pixels to the unit.
    Painter top(topPixels, topPixels, background);
    top.SetExtent({4.0f, 4.0f}).Tile();
    return top;
}

std::shared_ptr<Texture> PaintPanels() {
    const Color seam = Color::Hex(0x8f9db4);
    const Color tones[]{Color::Hex(0xf1f4f9), Color::Hex(0xd9e0eb)};
    Painter top = TopPainter(seam);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Vec2 corner = Vec2(column, row) * 2.0f;
            const Figure panel = Figure::Box({corner.x + 0.018f, corner.y + 0.018f, 1.964f, 1.964f}, 0.07f);
            // Two rows and two columns of alternating tones also alternate across the picture's
            // edges when it repeats.
            top.Fill(panel, tones[(row + column) % 2]);
            top.Fill(panel.Grown(-0.2f).Outline(0.016f), seam.WithAlpha(0.22f));
            for (const Vec2& bolt :
                 {Vec2(0.11f, 0.11f), Vec2(1.89f, 0.11f), Vec2(0.11f, 1.89f), Vec2(1.89f, 1.89f)})
                top.Fill(Figure::Circle(corner + bolt, 0.028f), seam.WithAlpha(0.75f));
        }
    }
    return top.ToTexture();
}

std::shared_ptr<Texture> PaintIce() {
    return TopPainter(Colors::white)
        .Shade([](Vec2 place, Color) {
            const Vec2 uv = place / 4.0f;
            const Noise::Cell sheet = Noise::Cells(uv, 3, 5);
            // The weights add up to 1, so the depth stays within the range of its two sources.
            const float depth = Noise::Fractal(uv, 3, 3, 2) * 0.75f + sheet.value * 0.25f;
            const Color ice = Math::Lerp(Color::Hex(0x5cc0f5), Color::Hex(0xc8f3ff), depth);
            // Far finer across the track than along it, 96 against 3, which stretches the noise
            // into long streaks. Only its peaks, above 0.68, become scratches.
            const float scratches = Math::InverseLerp(0.68f, 0.95f, Noise::Smooth(uv, {96, 3}, 9));
            const float vein = 1.0f - Math::InverseLerp(0.0f, 0.022f, sheet.toEdge);
            // Taking the larger of the two, not their sum, keeps a scratch that crosses a vein
            // from getting whiter than the vein's 0.7.
            return Math::Lerp(ice, Colors::white, std::max(0.4f * scratches, 0.7f * vein));
        })
        .ToTexture();
}

/// Green, since it lies over sand and red rock.
std::shared_ptr<Texture> PaintCracked() {
    return TopPainter(Colors::white)
        .Shade([](Vec2 place, Color) {
            const Vec2 uv = place / 4.0f;
            // Bends the straight borders of the cells. Slabs and hairlines get the same shift, and
            // the two noises differ in their last argument so that x and y don't move in step.
            const Vec2 wobble = Vec2(Noise::Smooth(uv, 24, 3), Noise::Smooth(uv, 24, 4)) * 0.02f;
            const Noise::Cell slab = Noise::Cells(uv + wobble, 4, 7);
            const float hairline = Math::InverseLerp(0.0f, 0.03f, Noise::Cells(uv + wobble, 9, 8).toEdge);
            Color stone = Math::Lerp(Color::Hex(0x8fd6a4), Color::Hex(0xd2f5c8), slab.value);
            // Even in the middle of a hairline 0.45 of the stone's colour remains, so hairlines
            // look shallower than the gaps between slabs.
            stone = Math::Lerp(Color::Hex(0x5fa884), stone, 0.45f + 0.55f * hairline);
            stone = Math::Lerp(Color::Hex(0x5cab8a), stone, Math::InverseLerp(0.02f, 0.1f, slab.toEdge));
            // Comes last so that the gap covers all other shading. Up to 0.016 from a slab's edge
            // it is fully dark, at 0.02 a third of the stone shows, and from 0.028 on the stone is
            // untouched.
            return Math::Lerp(Color::Hex(0x12302c), stone, Math::InverseLerp(0.016f, 0.028f, slab.toEdge));
        })
        .ToTexture();
}

std::shared_ptr<Texture> PaintChevron() {
    // Transparent but white, so that filtering at the chevron's edge doesn't blend in a dark
    // fringe.
    Painter chevron(512, 128, Colors::white.WithAlpha(0.0f));
    chevron.SetExtent({8.0f, 2.0f});
    chevron.Fill(
        Figure::Polygon({{2.6f, 0.2f}, {4.0f, 1.1f}, {5.4f, 0.2f}, {5.4f, 0.9f}, {4.0f, 1.8f}, {2.6f, 0.9f}}),
        Colors::white);
    return chevron.ToTexture();
}

/// u = 0 is the outer edge.
std::shared_ptr<Texture> PaintMargin(const Look& look) {
    Painter margin(32, 256, look.margin);
    margin.SetExtent({0.4f, 4.0f});
    // The slanted dash reaches past both sides of the picture, and the two strips painted after it
    // trim it to 0.06 to 0.35. This order matters.
    margin.Fill(Figure::Polygon({{-0.1f, 0.2f}, {0.5f, 0.6f}, {0.5f, 1.6f}, {-0.1f, 1.2f}}), look.dash);
    margin.Fill(Figure::Box({-0.1f, -1.0f, 0.16f, 6.0f}), look.margin);
    // The inner strip has the wall's colour. It and the strip before it run well past the
    // picture's ends, so no edge of theirs shows where the texture repeats.
    margin.Fill(Figure::Box({0.35f, -1.0f, 0.2f, 6.0f}), look.wall);
    return margin.ToTexture();
}

/// u = 1 is the upper edge.
std::shared_ptr<Texture> PaintWall(const Look& look) {
    Painter wall(32, 256, look.wall);
    wall.SetExtent({0.4f, 4.0f});
    // Carries the margin's colour over the edge and a little way down the wall.
    wall.Fill(Figure::Box({0.28f, -1.0f, 0.3f, 6.0f}), look.margin);
    // Marks of 1.2 that start 2 apart leave gaps of 0.8, also across the repeat, from 3.6 to 4.4.
    for (const float start : {0.4f, 2.4f})
        wall.Fill(Figure::Box({0.1f, start, 0.07f, 1.2f}, 0.03f), look.dash.WithAlpha(0.8f));
    return wall.ToTexture();
}

void AddRimMaterial(const std::string& name, std::function<std::shared_ptr<Texture>()> paint) {
    AddTexture(name, std::move(paint));
    // The name is captured by value because callers pass a temporary string.
    AddMaterial(name, [name] {
        auto material = Material::Create(Shaders::lit, Colors::white, GetTexture(name));
        // Over 4 units v grows by 9.9, and 9.9 * 0.25 / 2.475 is 1, so the picture repeats once
        // every 4 units, just as it was painted.
        material->SetTextureScale("_MainTex", rimScale);
        return material;
    });
}

// The lambdas keep a reference to the look, so it must live as long as they do. Entries of the
// static table do, but a local Look would not.
void RegisterLook(const Look& look) {
    AddRimMaterial(look.name + "Margin", [&look] { return PaintMargin(look); });
    AddRimMaterial(look.name + "Wall", [&look] { return PaintWall(look); });
    AddMaterial(look.name + "Bottom", [&look] { return Material::Create(Shaders::lit, look.wall); });
    // Stored directly under "Materials/", unlike the parts it loads, which AddMaterial puts into
    // the track's own folder.
    Resources::AddAsset("Materials/" + look.name, [&look] {
        auto set = std::make_shared<MaterialsTerrain>();
        set->top = GetMaterial(look.top);
        set->topSides = GetMaterial(look.name + "Margin");
        set->sides = GetMaterial(look.name + "Wall");
        set->bottom = GetMaterial(look.name + "Bottom");
        return set;
    });
}

void RegisterTops() {
    AddTexture("Panels", PaintPanels);
    AddTexture("Ice", PaintIce);
    AddTexture("Cracked", PaintCracked);
    AddTexture("Chevron", PaintChevron);
    for (const char* const name : {"Panels", "Cracked"})
        AddMaterial(name, [name] { return Material::Create(Shaders::lit, Colors::white, GetTexture(name)); });
    AddMaterial("Ice", [] {
        auto ice = Material::Create(Shaders::lit, Colors::white, GetTexture("Ice"));
        ice->SetFloat("_Gloss", 0.6f);
        return ice;
    });
    AddMaterial("Ramp", [] {
        auto ramp = Material::Create(Shaders::lit, Color::Hex(0x4d5a78), GetTexture("Panels"));
        ramp->SetTexture("_OverlayTex", GetTexture("Chevron"));
        // Across the top u runs from 0 to 1, which becomes 0.25 to 0.75, or 2 to 6 of the
        // chevron's 8 units. That keeps its true width and its middle on the centre line. Along
        // the track, 2 repeats in 4 units match its painted length of 2.
        ramp->SetTextureScale("_OverlayTex", {0.5f, 2.0f});
        ramp->SetTextureOffset("_OverlayTex", {0.25f, 0.0f});
        ramp->SetColor("_OverlayColor", Color::Hex(0xffc21a));
        return ramp;
    });
}

}  // namespace

void RegisterTerrainMaterials() {
    RegisterTops();
    for (const Look& look : looks) RegisterLook(look);
    for (const Grip& grip : grips) {
        Resources::AddAsset(std::string("PhysicsMaterials/") + grip.name, [&grip] {
            auto material = std::make_shared<PhysicMaterial>();
            material->staticFriction = material->dynamicFriction = grip.friction;
            material->frictionCombine = grip.combine;
            return material;
        });
    }
}

}  // namespace Brimo
