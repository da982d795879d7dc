/*
 * Paints the markers' four textures in code and registers them together with the materials that
 * use them. Most materials are rows of one table, which Make turns into a Material, while "Gold"
 * is put together by hand. Textures and materials refer to each other by name alone, so a row's
 * texture must match a name given to AddTexture.
 */
#include "content/kit/Painter.h"
#include "content/track/TrackContent.h"
#include "content/track/TrackParts.h"

namespace Brimo {
namespace {

using namespace TrackParts;

// A null texture means a plain colour, and Make then ignores scale and offset.
struct Paint {
    const char* name;
    const char* shader;
    Color color;
    const char* texture = nullptr;
    Vec2 scale{1.0f};
    Vec2 offset{};
};

// A gate's u runs 2 to the unit from its centre. These make squares of 0.4, one of them on the centre line.
constexpr Vec2 chequerScale{0.625f, 1.0f};
constexpr Vec2 chequerOffset{0.25f, 0.0f};

// Amber asks to be reached, green has been or is open, red is locked.
constexpr Paint paints[]{
    {"Dark", Shaders::lit, Color::Hex(0x2b3550)},
    {"Light", Shaders::lit, Color::Hex(0xf4f7fb)},
    {"BodyReached", Shaders::lit, Color::Hex(0x1c6b58)},
    {"LedWaiting", Shaders::unlit, Color::Hex(0xffb01f)},
    {"LedReached", Shaders::unlit, Color::Hex(0x35f58c)},
    {"LedLocked", Shaders::unlit, Color::Hex(0xff3348)},
    {"LedDark", Shaders::unlit, Color::Hex(0x666666)},
    {"LedStart", Shaders::unlit, Color::Hex(0x3fdcff)},
    {"ChequerOpen", Shaders::unlit, Colors::white, "Chequer", chequerScale, chequerOffset},
    {"ChequerLocked", Shaders::unlit, Color::Hex(0x8c7f8a), "Chequer", chequerScale, chequerOffset},
    {"StartArrows", Shaders::unlit, Colors::white, "StartArrows", {1.0f, 3.0f}},
    {"Spark", Shaders::transparent, Colors::white, "Spark"},
    {"Shine", Shaders::transparent, Color::Hex(0xffc93c, 0.75f), "Shine"},
};

std::shared_ptr<Texture> PaintChequer() {
    Painter chequer(128, 256, Colors::white);
    // The sum of column and row decides the colour: (1.5, 0.5) gives 1 + 0, odd, so dark, and
    // (1.5, 1.5) gives 2, so light.
    chequer.SetExtent({2.0f, 3.0f}).Shade([](Vec2 place, Color light) {
        return (Math::FloorToInt(place.x) + Math::FloorToInt(place.y)) % 2 == 0 ? light
                                                                                : Color::Hex(0x161b29);
    });
    return chequer.ToTexture();
}

std::shared_ptr<Texture> PaintStartArrows() {
    Painter arrows(256, 128, Color::Hex(0x1b2a4d));
    arrows.SetExtent({2.0f, 1.0f}).Tile();
    arrows.Fill(Figure::Line({{0.35f, 0.22f}, {1.0f, 0.78f}, {1.65f, 0.22f}}, 0.2f), Color::Hex(0x3fdcff));
    return arrows.ToTexture();
}

std::shared_ptr<Texture> PaintSpark() {
    Painter spark(32, 32);
    spark.SetExtent({2.0f, 2.0f}).Shade([](Vec2 place, Color) {
        // Opaque in the middle and fully transparent from a distance of 1, which is where the
        // picture ends, so no square outline shows.
        return Colors::white.WithAlpha(Math::SmoothStep(1.0f, 0.0f, Math::Length(place - 1.0f)));
    });
    return spark.ToTexture(WrapMode::Clamp);
}

std::shared_ptr<Texture> PaintShine() {
    Painter shine(128, 128);
    shine.SetExtent({2.0f, 2.0f}).Shade([](Vec2 place, Color) {
        const Vec2 out = place - 1.0f;
        // The reach swings between 0.3 and 1.0 ten times a turn. The factor 10 must stay whole, or
        // a seam appears where atan2 jumps from pi to -pi, and the reach must stay above zero
        // because it divides below.
        const float rays = 0.65f + 0.35f * std::cos(10.0f * std::atan2(out.y, out.x));
        return Colors::white.WithAlpha(Math::SmoothStep(1.0f, 0.0f, Math::Length(out) / rays));
    });
    return shine.ToTexture(WrapMode::Clamp);
}

std::shared_ptr<Material> Make(const Paint& paint) {
    auto material =
        Material::Create(paint.shader, paint.color, paint.texture ? GetTexture(paint.texture) : nullptr);
    if (paint.texture) {
        material->SetTextureScale("_MainTex", paint.scale);
        material->SetTextureOffset("_MainTex", paint.offset);
    }
    return material;
}

}  // namespace

void RegisterMarkerMaterials() {
    AddTexture("Chequer", PaintChequer);
    AddTexture("StartArrows", PaintStartArrows);
    AddTexture("Spark", PaintSpark);
    AddTexture("Shine", PaintShine);
    // Capturing by reference is fine here because the table has static storage and outlives the
    // loop.
    for (const Paint& paint : paints) AddMaterial(paint.name, [&paint] { return Make(paint); });
    // Not a row of the table, since Paint has no fields for emission and gloss.
    AddMaterial("Gold", [] {
        auto gold = Material::Create(Shaders::lit, Color::Hex(0xffb81c));
        gold->SetColor("_Emission", Color::Hex(0x4a2c00));
        gold->SetFloat("_Gloss", 0.5f);
        return gold;
    });
}

}  // namespace Brimo
