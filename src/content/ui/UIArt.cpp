/*
 * Makes the plain shapes, fonts and materials that the interface is built from and registers them
 * as resources. `MakeShape` draws a shape on a texture of its own. Those listed in `sheetCells`
 * are then copied by `MakeSheet` onto one shared texture and handed out by `SpriteIn`, while the
 * others are baked one by one; `AddShape` picks the way. `ShapeSprite` loads by path, so
 * `RegisterUIArt` has to run before it.
 */
#include "content/ui/UIArt.h"

#include "content/kit/Painter.h"
#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/text/Font.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"

namespace Brimo {

namespace {

// Clear pixels are white as well, since `MakeSheet` refuses a shape with any pixel of another
// colour.
constexpr Color clearWhite = Colors::white.WithAlpha(0.0f);
/// Sliced shapes are 64 units square, at four pixels to a unit.
constexpr int slicedPixels = 256;
constexpr float slicedSize = 64.0f;
constexpr float cornerRadius = 12.0f;
// The lean over the full height of a sliced shape: 64 * 0.3 = 19.2 units.
constexpr float panelCut = slicedSize * Theme::slant;
constexpr float titleSlant = 0.18f;

/// `figure` lies in the square from (0, 0) to (1, 1).
std::shared_ptr<Sprite> Silhouette(int pixels, const Figure& figure) {
    return Painter(pixels, pixels, clearWhite)
        .SetExtent(Vec2(1.0f))
        .Fill(figure, Colors::white)
        .ToWhiteSprite(static_cast<float>(pixels));
}

/// `figure` lies in the square from (0, 0) to `slicedSize`.
std::shared_ptr<Sprite> Sliced(const Figure& figure) {
    return Painter(slicedPixels, slicedPixels, clearWhite)
        .SetExtent(Vec2(slicedSize))
        .Fill(figure, Colors::white)
        .ToSprite();
}

std::shared_ptr<Sprite> Gradient(int width, int height, const Brush& brush) {
    auto sprite = Painter(width, height).SetExtent(Vec2(1.0f)).Fill(brush).ToSprite();
    sprite->texture->hasMipMaps = false;
    sprite->texture->filterMode = FilterMode::Bilinear;
    return sprite;
}

// Fades with the square of the nearness: 1 in the middle, 0.25 halfway to the edge and 0 from the
// edge outwards, where the clamp keeps the corners from going negative and brightening again when
// squared.
Color GlowAt(Vec2 point) {
    const float nearness = Math::Clamp01(1.0f - 2.0f * Math::Distance(point, Vec2(0.5f)));
    return Colors::white.WithAlpha(nearness * nearness);
}

std::shared_ptr<Sprite> MakeShape(UIShape shape) {
    constexpr Vec2 middle{0.5f, 0.5f};
    const Figure rounded = Figure::Box({0.0f, 0.0f, slicedSize, slicedSize}, cornerRadius);
    switch (shape) {
        // The circle and both rings end at the same radius, as a ring's width lies half on either
        // side of its own: 0.445 + 0.05 = 0.485 + 0.01 = 0.495.
        case UIShape::Circle: return Silhouette(512, Figure::Circle(middle, 0.495f));
        case UIShape::Ring: return Silhouette(512, Figure::Ring(middle, 0.445f, 0.1f));
        case UIShape::ThinRing: return Silhouette(1024, Figure::Ring(middle, 0.485f, 0.02f));
        case UIShape::Hexagon: return Silhouette(512, Figure::Regular(middle, 0.465f, 6).Grown(0.03f));
        case UIShape::Glow: return Gradient(128, 128, GlowAt);
        // Within the square the left side leans from x = 0 at the bottom to 19.2 at the top, the
        // right side from 44.8 to 64.
        case UIShape::Panel:
            // It reaches past the top and the bottom, so that those edges stay hard.
            return Sliced(Figure::Polygon({{-panelCut, -slicedSize},
                                           {slicedSize - 2 * panelCut, -slicedSize},
                                           {slicedSize + panelCut, 2 * slicedSize},
                                           {2 * panelCut, 2 * slicedSize}}));
        case UIShape::Rounded: return Sliced(rounded);
        case UIShape::Frame: return Sliced(rounded - rounded.Grown(-3.0f));
        case UIShape::Fade:
            return Gradient(64, 4, Brush::Linear({0.02f, 0.0f}, {0.98f, 0.0f}, {Colors::white, clearWhite}));
        case UIShape::Window:
            return Gradient(4, 64, Brush::Linear({}, {0.0f, 1.0f}, {Theme::panel, Theme::panelTop}));
    }
    throw std::logic_error("No such shape");
}

std::string PathOf(UIShape shape) {
    return "Sprites/ui/" + Strings::ToLower(EnumName(shape));
}

/// The shapes that windows mix most lie side by side on one sheet, and so share their draw calls.
struct SheetCell {
    UIShape shape;
    int x;  ///< Of the gutter's left edge.
    int pixels;
    Vec2 border = {};  ///< Units that are not stretched, for a sliced shape.
};

/// A shape's edge is repeated this far, so that no small copy of the sheet blends it with its neighbour.
constexpr int gutter = 32;
// A cell takes its pixels and two gutters: the circle 512 + 64 = 576, which is also the height, so
// the glow starts at 576 and ends at 576 + 192 = 768, where the panel starts. A new cell must keep
// to this.
constexpr glm::ivec2 sheetSize{1792, 576};
constexpr const char* sheetPath = "Textures/ui/shapes";
constexpr SheetCell sheetCells[]{
    {UIShape::Circle, 0, 512},
    {UIShape::Glow, 576, 128},
    {UIShape::Panel, 768, slicedPixels, {panelCut + 2.0f, 0.0f}},
    {UIShape::Rounded, 1088, slicedPixels, Vec2(cornerRadius + 2.0f)},
    {UIShape::Frame, 1408, slicedPixels, Vec2(cornerRadius + 2.0f)},
};

/// The shapes are white, so the sheet keeps only their alpha.
std::shared_ptr<Texture> MakeSheet() {
    auto sheet = std::make_shared<Texture>(sheetSize.x, sheetSize.y, TextureFormat::Alpha);
    sheet->wrapMode = WrapMode::Clamp;
    sheet->anisoLevel = 1;
    for (const SheetCell& cell : sheetCells) {
        const std::shared_ptr<Texture> shape = MakeShape(cell.shape)->texture;
        // Maps a place in the cell to the nearest pixel of the shape: with 512 pixels, 0 to 32
        // give 0 and 543 onwards gives 511.
        const auto inside = [&](int place) { return std::clamp(place - gutter, 0, cell.pixels - 1); };
        for (int y = 0; y < cell.pixels + 2 * gutter; ++y) {
            for (int x = 0; x < cell.pixels + 2 * gutter; ++x) {
                const Color32 pixel = shape->GetPixel(inside(x), inside(y));
                if (pixel.r != 255 || pixel.g != 255 || pixel.b != 255)
                    throw std::logic_error("a shape on the sheet is not white");
                sheet->SetPixel(cell.x + x, y, pixel);
            }
        }
    }
    return sheet;
}

std::shared_ptr<Sprite> SpriteIn(const SheetCell& cell) {
    const auto side = static_cast<float>(cell.pixels);
    // Brings each shape to 64 units whatever its resolution: 8 pixels to a unit for the circle, 2
    // for the glow, 4 for the sliced ones. The border is converted from units to pixels by the
    // same factor.
    const float pixelsToUnit = side / slicedSize;
    auto sprite = Sprite::Create(Resources::Load<Texture>(sheetPath), 100.0f * pixelsToUnit);
    sprite->rect = {static_cast<float>(cell.x + gutter), gutter, side, side};
    sprite->border = Vec4(cell.border, cell.border) * pixelsToUnit;
    return sprite;
}

void AddShape(UIShape shape) {
    // The pointer leads into a constant array, so the factory below may keep it.
    const SheetCell* const cell = std::ranges::find(sheetCells, shape, &SheetCell::shape);
    if (cell != std::end(sheetCells))
        return Resources::AddAsset(PathOf(shape), [cell] { return SpriteIn(*cell); });
    Resources::AddBakedAsset(PathOf(shape), [shape] { return MakeShape(shape); });
}

void AddFont(const char* path, bool isBold, float slant) {
    Resources::AddAsset(path, [=] {
        auto font = std::make_shared<Font>();
        font->isBold = isBold;
        font->slant = slant;
        return font;
    });
}

}  // namespace

std::shared_ptr<Sprite> ShapeSprite(UIShape shape) {
    return Resources::Load<Sprite>(PathOf(shape));
}

void RegisterUIArt() {
    StoredTypes::Register<Sprite, Texture>();
    AddFont(Theme::titleFont, true, titleSlant);
    AddFont(Theme::numberFont, true, 0.0f);
    AddFont(Theme::bodyFont, false, 0.0f);
    RegisterIcons();
    Resources::AddBakedAsset(sheetPath, MakeSheet);
    // Relies on `Window` being the last enumerator.
    for (int index = 0; index <= static_cast<int>(UIShape::Window); ++index)
        AddShape(static_cast<UIShape>(index));
    Resources::AddAsset("Materials/UIAngledImage",
                        [] { return std::make_shared<Material>("UI/Angled Image"); });
    Resources::AddAsset("Materials/UIAngledProgress",
                        [] { return std::make_shared<Material>("UI/Angled Progress"); });
}

}  // namespace Brimo
