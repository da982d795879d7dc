/*
 * Draws the interface's icons from geometric figures, packs them on one square texture and
 * registers sprites that cut them out again. `RegisterIcons` records the sheet, a sprite for each
 * `Icon` and a few further names for the same cells. When the sheet is made, `MakeSheet` walks
 * through the enum: `ShapeOf` gives the outline, `Paint` colours it and `CellOf` says where it
 * goes. The sprites rely on the same `CellOf` and gutter, so a change to the layout has to reach
 * both sides. `IconSprite` looks a sprite up by its path and therefore needs `RegisterIcons` to
 * have run.
 */
#include "content/ui/Icons.h"

#include "content/kit/Painter.h"
#include "content/ui/Theme.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"

namespace Brimo {

namespace {

constexpr const char* sheetPath = "Textures/Icons";
// Counts on `Dot` being the last enumerator: an icon added after it would get neither a cell nor a
// sprite.
constexpr int iconCount = static_cast<int>(Icon::Dot) + 1;
constexpr int columns = 8;
constexpr int cellPixels = 256;
/// Keeps neighbours apart in the smaller mip maps.
constexpr int gutterPixels = 8;
// What the gutters leave for the drawing: 256 - 2 * 8 = 240 pixels, which stand for the 100 units
// of a figure.
constexpr int iconPixels = cellPixels - 2 * gutterPixels;
constexpr float nativeSize = 64.0f;
// The sheet is as many cells high as it is wide, so eight columns give room for 64 icons.
static_assert(iconCount <= columns * columns);

/// Beside a price, an icon is about as high as the digits.
constexpr float priceSize = 38.0f;

// Icons are drawn in a square from (0, 0) to (100, 100).
using F = Figure;
constexpr Vec2 middle{50.0f, 50.0f};

F StarShape() {
    return F::Star({50, 46}, 46, 22).Grown(4);
}

// Four bars, each turned by a further 45 degrees, stick out of the disc at both ends and so make
// eight teeth. A bar runs from 3 to 97 and the disc from 15 to 85, which leaves teeth 12 high. The
// hole is cut last, as it has to go through the bars too.
F Gear() {
    F gear = F::Circle(middle, 35);
    for (int i = 0; i < 4; ++i) gear = gear | F::Box({40, 3, 20, 94}, 4).Rotated(middle, 45.0f * i);
    return gear - F::Circle(middle, 16);
}

F Speaker() {
    return F::Polygon({{6, 37}, {24, 37}, {47, 17}, {47, 83}, {24, 63}, {6, 63}}).Grown(3);
}

// `reach` is measured along each axis, so an arm is about 1.41 times as long as that.
F Cross(float reach, float width) {
    return F::Line({middle - reach, middle + reach}, width) |
           F::Line({{50 - reach, 50 + reach}, {50 + reach, 50 - reach}}, width);
}

// Points right at 0 degrees and turns anticlockwise, so 90 points up and 270 down.
F Chevron(float degrees) {
    return F::Line({{34, 86}, {70, 50}, {34, 14}}, 17).Rotated(middle, degrees);
}

F TickShape() {
    return F::Line({{11, 48}, {38, 22}, {89, 78}}, 17);
}

F Bolt() {
    return F::Polygon({{62, 96}, {20, 44}, {46, 44}, {38, 4}, {80, 58}, {54, 58}}).Grown(3);
}

F TicketShape() {
    return F::Box({2, 22, 96, 56}, 7) - F::Circle({1, 50}, 11) - F::Circle({99, 50}, 11);
}

F NoAds() {
    // The arc of the second letter spans 50.5 - 13.5 = 37 to 50.5 + 13.5 = 64, exactly the heights
    // at which its straight part ends.
    const F letters = F::Line({{23, 37}, {34, 64}, {45, 37}}, 7) | F::Line({{28, 44}, {40, 44}}, 6) |
                      F::Line({{62, 64}, {55, 64}, {55, 37}, {62, 37}}, 7) |
                      F::Arc({62, 50.5f}, 13.5f, -90, 90, 7);
    const F stroke = F::Line({{20, 80}, {80, 20}}, 5);
    return F::Ring(middle, 44, 8) | letters | stroke;
}

F Trophy() {
    // The box reaches up to 128 and its corners are as round as half its width. Cutting it off at
    // 94 keeps the round bottom and gives the cup a flat rim.
    const F cup = (F::Box({25, 38, 50, 90}, 25) & F::Box({0, 0, 100, 94})) | F::Box({44, 18, 12, 24}) |
                  F::Box({27, 6, 46, 14}, 4);
    return cup | F::Line({{26, 83}, {9, 83}, {11, 66}, {29, 53}}, 7) |
           F::Line({{74, 83}, {91, 83}, {89, 66}, {71, 53}}, 7);
}

F ChequeredFlag() {
    F cloth = F::Box({16, 42, 76, 52}, 3);
    // Walks over four columns and three rows and cuts out the squares whose column and row add up
    // to an odd number: 5 is column 1, row 1 and stays, 6 is column 2, row 1 and goes. Square 0
    // would stay anyway, so the count starts at 1.
    for (int i = 1; i < 12; ++i) {
        const int column = i % 4;
        const int row = i / 4;
        if ((column + row) % 2 == 1) cloth = cloth - F::Box({23.0f + 16 * column, 47.0f + 14 * row, 16, 14});
    }
    return cloth | F::Line({{14, 6}, {14, 93}}, 9);
}

F Hand() {
    // Fingers and thumb begin inside the palm, which reaches up to 48, so that no gap shows
    // between them.
    return F::Line({{40, 89}, {40, 35}}, 16) | F::Line({{56, 58}, {56, 40}}, 14) |
           F::Line({{70, 54}, {70, 40}}, 14) | F::Line({{83, 48}, {83, 34}}, 13) |
           F::Line({{16, 43}, {42, 15}}, 15) | F::Box({34, 3, 55.5f, 45}, 18);
}

/// The outline of an icon.
F ShapeOf(Icon icon) {
    // Each enumerator needs a case, because `MakeSheet` asks for all of them; one without would
    // end in the throw below while the sheet is drawn.
    switch (icon) {
        case Icon::Coin:
        case Icon::Dot: return F::Circle(middle, 48);
        case Icon::Star:
        case Icon::StarPlain: return StarShape();
        case Icon::Diamond: return F::Polygon({{50, 9}, {95, 62}, {75, 87}, {25, 87}, {5, 62}}).Grown(3);
        case Icon::Energy: return Bolt();
        case Icon::Ticket: return TicketShape();
        case Icon::StarOutline: return StarShape() - F::Star({50, 46}, 32, 16.5f);
        case Icon::Pause: return F::Box({18, 10, 23, 80}, 5) | F::Box({59, 10, 23, 80}, 5);
        case Icon::Play: return F::Polygon({{24, 13}, {86, 50}, {24, 87}}).Grown(6);
        case Icon::Settings: return Gear();
        case Icon::Help:
            return F::Arc({50, 69}, 21, -55, 175, 15) | F::Line({{62, 51.8f}, {50, 43}, {50, 35}}, 15) |
                   F::Circle({50, 12}, 9.5f);
        case Icon::Info:
            return F::Circle(middle, 48) - F::Line({{50, 24}, {50, 52}}, 13) - F::Circle({50, 73}, 8);
        case Icon::Exclamation:
            return F::Polygon({{43, 92}, {57, 92}, {53, 38}, {47, 38}}).Grown(5) | F::Circle({50, 13}, 10);
        case Icon::Map:
            return (F::Polygon({{5, 12}, {30, 22}, {30, 88}, {5, 78}}) |
                    F::Polygon({{38, 22}, {62, 12}, {62, 78}, {38, 88}}) |
                    F::Polygon({{70, 12}, {95, 22}, {95, 88}, {70, 78}}))
                .Grown(1.5f);
        case Icon::Lock:
            // The shackle is a whole rounded outline. Its lower end, from 30 up, disappears in the
            // body, which reaches 58.
            return (F::Box({15, 4, 70, 54}, 9) | F::Box({29, 30, 42, 61}, 21).Outline(11)) -
                   F::Circle({50, 37}, 8) - F::Line({{50, 35}, {50, 20}}, 8);
        case Icon::Tick: return TickShape();
        case Icon::Close: return Cross(33, 16);
        // The diagonal cross turned upright: its arms reach about 26 * 1.41 = 37 from the middle.
        case Icon::Plus: return Cross(26, 19).Rotated(middle, 45);
        case Icon::Restart:
            return F::Arc({50, 47}, 35, 60, 350, 14) | F::Polygon({{92, 60}, {55, 63}, {84, 95}}).Grown(2);
        case Icon::Skip:
            return F::Polygon({{14, 17}, {62, 50}, {14, 83}}).Grown(5) | F::Box({73, 12, 17, 76}, 5);
        case Icon::ArrowLeft: return Chevron(180);
        case Icon::ArrowRight: return Chevron(0);
        case Icon::ArrowUp: return Chevron(90);
        case Icon::ArrowDown: return Chevron(270);
        case Icon::Triangle: return F::Polygon({{6, 16}, {94, 16}, {50, 84}}).Grown(3);
        case Icon::Sound:
            return Speaker() | F::Arc({48, 50}, 23, -42, 42, 9) | F::Arc({48, 50}, 44, -46, 46, 9);
        case Icon::Mute: return Speaker() | Cross(14, 9).Moved({29, 0});
        case Icon::Music:
            return F::Circle({22, 20}, 16) | F::Circle({72, 30}, 16) |
                   F::Line({{33.5f, 20}, {33.5f, 80}}, 9) | F::Line({{83.5f, 30}, {83.5f, 90}}, 9) |
                   F::Polygon({{32, 66}, {85, 76}, {85, 93}, {32, 83}}).Grown(2);
        case Icon::Video:
            return F::Box({2, 15, 96, 70}, 14) - F::Polygon({{40, 34}, {67, 50}, {40, 66}}).Grown(3);
        case Icon::Cart:
            return F::Line({{6, 88}, {19, 88}, {33, 32}, {83, 32}}, 9) |
                   F::Polygon({{26, 75}, {93, 75}, {84, 48}, {32, 45}}).Grown(3) | F::Circle({39, 14}, 9) |
                   F::Circle({77, 14}, 9);
        case Icon::Trophy: return Trophy();
        case Icon::User:
            // The shoulders are a rounded box that starts at -30; cutting it at 5 makes the base
            // flat.
            return F::Circle({50, 73}, 22) | (F::Box({10, -30, 80, 74}, 32) & F::Box({0, 5, 100, 95}));
        case Icon::Clock: return F::Ring(middle, 43, 10) | F::Line({{50, 76}, {50, 49}, {68, 37}}, 10);
        case Icon::Flag: return ChequeredFlag();
        case Icon::Eye:
            // Two large discs overlap in a lens from 74 - 55 = 19 to 26 + 55 = 81. The pupil is
            // added after the iris has been cut out, or it would be cut away with it.
            return ((F::Circle({50, 26}, 55) & F::Circle({50, 74}, 55)) - F::Circle(middle, 22)) |
                   F::Circle(middle, 12);
        case Icon::NoAds: return NoAds();
        case Icon::Mail: return F::Box({3, 16, 94, 68}, 8) - F::Line({{2, 79}, {50, 43}, {98, 79}}, 7);
        case Icon::Sphere:
            return F::Circle(middle, 47) - F::Ring({88, 92}, 68, 6) - F::Ring({100, 105}, 108, 6) -
                   F::Circle({66, 70}, 8);
        case Icon::Key:
            // Drawn lying flat and then turned onto the diagonal. Before the turn the ring reaches
            // out to -8, which is outside the square; afterwards it fits.
            return (F::Ring({17, 50}, 19, 12) | F::Line({{39, 50}, {97, 50}}, 12) |
                    F::Line({{94, 50}, {94, 34}}, 11) | F::Line({{75, 50}, {75, 37}}, 11))
                .Rotated(middle, 45);
        case Icon::Pencil:
            return (F::Polygon({{-8, 50}, {16, 38}, {82, 38}, {82, 62}, {16, 62}}) |
                    F::Box({88, 38, 17, 24}, 4))
                .Rotated(middle, 45);
        case Icon::Cloud:
            return F::Line({{21, 38}, {79, 38}}, 38) | F::Circle({44, 57}, 25) | F::Circle({68, 54}, 16);
        case Icon::Phone:
            return F::Box({22, 2, 56, 96}, 11) - F::Box({29, 20, 42, 68}, 3) - F::Circle({50, 11}, 4);
        case Icon::Speed:
            return F::Arc({50, 40}, 43, -25, 205, 10) | F::Line({{50, 36}, {70, 60}}, 8) |
                   F::Circle({50, 36}, 11);
        case Icon::Steering:
            return F::Ring(middle, 43, 10) | F::Circle(middle, 14) | F::Line({{9, 54}, {91, 54}}, 10) |
                   F::Line({{50, 50}, {50, 9}}, 10);
        case Icon::Hand: return Hand();
        case Icon::Grid:
            return F::Box({6, 6, 88, 88}, 10) - F::Box({45, 0, 10, 100}) - F::Box({0, 45, 100, 10});
        // A square whose corners are 36.7 from its centre has sides of about 52, the width of the
        // bent line, so it fills the point at the bottom flush with both arms.
        case Icon::Heart: return F::Line({{29, 63}, {50, 42}, {71, 63}}, 52) | F::Regular({50, 42}, 36.7f, 4);
        case Icon::Box: return F::Box({9, 9, 82, 82}, 12).Outline(9);
        case Icon::BoxTicked: return F::Box({4.5f, 4.5f, 91, 91}, 16) - TickShape().Scaled(middle, 0.68f);
    }
    throw std::logic_error("No such icon");
}

// Heights grow upwards in a figure, hence the way from 90 down to 10.
Brush TopToBottom(Color top, Color bottom) {
    return Brush::Linear({0, 90}, {0, 10}, {top, bottom});
}

void Paint(Painter& painter, Icon icon) {
    const auto fill = [&](const F& figure, const Brush& brush) {
        // The gutter in figure units: 100 * 8 / 240 = 3.33. Figures are drawn from (0, 0), so
        // without this shift they would run into the left and lower gutter.
        constexpr float margin = 100.0f * gutterPixels / iconPixels;
        painter.Fill(figure.Moved(Vec2(margin)), brush);
    };
    const F shape = ShapeOf(icon);
    switch (icon) {
        case Icon::Coin:
            fill(shape, TopToBottom(Theme::goldLight, Theme::gold));
            // The dark disc reaches up to 88 and the face on it only to 83.5, while at the bottom
            // they are 1.5 apart. The broader dark edge at the top makes the face look sunken; the
            // light hexagon above its dark copy looks raised.
            fill(F::Circle(middle, 38), Theme::goldDark);
            fill(F::Circle({50, 48.5f}, 35),
                 TopToBottom(Theme::gold, Math::Lerp(Theme::gold, Theme::goldDark, 0.6f)));
            fill(F::Regular({50, 46}, 21, 6).Grown(2), Theme::goldDark);
            return fill(F::Regular({50, 49.5f}, 21, 6).Grown(2), Theme::goldLight);
        case Icon::Star:
            fill(shape, TopToBottom(Theme::gold, Theme::goldDark));
            return fill(F::Star({50, 46.5f}, 38, 18).Grown(2), TopToBottom(Theme::goldLight, Theme::gold));
        case Icon::Diamond:
            fill(shape, Theme::highlight);
            // Both facets go into one figure, so that the translucent white is laid only once
            // where they overlap.
            return fill(
                F::Polygon({{50, 14}, {68, 62}, {50, 86}, {32, 62}}) | (shape & F::Box({0, 62, 100, 38})),
                Colors::white.WithAlpha(0.45f));
        case Icon::Energy: return fill(shape, TopToBottom(Theme::goldLight, Theme::accent));
        case Icon::Ticket:
            fill(shape, Theme::action);
            return fill(F::Star({50, 48}, 18, 8).Grown(1), Colors::white);
        default: return fill(shape, Colors::white);
    }
}

// Cells fill row by row: `Sphere` is 37, so column 5 and row 4, at pixel (1280, 1024).
glm::ivec2 CellOf(Icon icon) {
    return glm::ivec2(static_cast<int>(icon) % columns, static_cast<int>(icon) / columns) * cellPixels;
}

std::shared_ptr<Texture> MakeSheet() {
    auto sheet = std::make_shared<Texture>(columns * cellPixels, columns * cellPixels);
    sheet->wrapMode = WrapMode::Clamp;
    sheet->anisoLevel = 1;
    for (int index = 0; index < iconCount; ++index) {
        const auto icon = static_cast<Icon>(index);
        Painter painter(cellPixels, cellPixels, Colors::white.WithAlpha(0.0f));
        // The extent covers the whole cell, gutters included: 100 * 256 / 240 = 106.67 units, so
        // that 100 of them take up exactly 240 pixels.
        Paint(painter.SetExtent(Vec2(100.0f * cellPixels / iconPixels)), icon);
        sheet->SetRegion(CellOf(icon).x, CellOf(icon).y, cellPixels, cellPixels,
                         painter.ToTexture()->Bytes());
    }
    return sheet;
}

std::string PathOf(std::string_view name) {
    return "Sprites/icons/" + Strings::ToLower(name);
}

void AddSprite(std::string_view name, Icon icon, float size = nativeSize) {
    Resources::AddAsset(PathOf(name), [icon, size] {
        // A smaller `size` means more pixels to a unit, not another drawing: 375 for the native
        // 64, about 632 for a price.
        auto sprite = Sprite::Create(Resources::Load<Texture>(sheetPath), 100.0f * iconPixels / size);
        const Vec2 corner(CellOf(icon) + gutterPixels);
        sprite->rect = {corner.x, corner.y, iconPixels, iconPixels};
        return sprite;
    });
}

}  // namespace

std::shared_ptr<Sprite> IconSprite(Icon icon) {
    return Resources::Load<Sprite>(PathOf(EnumName(icon)));
}

void RegisterIcons() {
    Resources::AddBakedAsset(sheetPath, MakeSheet);
    for (int index = 0; index < iconCount; ++index)
        AddSprite(EnumName(static_cast<Icon>(index)), static_cast<Icon>(index));
    // Further names for cells that are already on the sheet; they cost a sprite each but no
    // texture.
    AddSprite("star_bitsumis", Icon::Star);
    AddSprite("coin_price", Icon::Coin, priceSize);
    AddSprite("diamond_price", Icon::Diamond, priceSize);
    AddSprite("energy_price", Icon::Energy, priceSize);
    AddSprite("ticket_price", Icon::Ticket, priceSize);
}

}  // namespace Brimo
