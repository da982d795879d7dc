/*
 * Draws the card backgrounds and coin heaps of the shop in code and hands them out as sprites.
 * RegisterShopArt ties a path to a painting function for each card look and each pack, and
 * CardSprite and CoinPackSprite later load by the same paths, so registration has to come first.
 * Paths are built in one place for both sides. A heap goes through PaintCoinHeap whether it
 * becomes a sprite or part of another picture, and that function layers glow, stacks, a loose coin
 * and glints in turn.
 */
#include "content/menus/ShopArt.h"

#include "content/kit/Painter.h"
#include "content/ui/Theme.h"
#include "engine/assets/Resources.h"
#include "menus/shop/CoinShopWindow.h"

namespace Brimo {

namespace {

constexpr Color bronze = Color::Hex(0x9c5a00);

// The enum's number is the file name, so Selected gives card1. Both registering and loading come
// through here, which keeps the two in step when the enum is reordered.
std::string PathOf(CardLook look) {
    return "Sprites/shop/card" + std::to_string(static_cast<int>(look));
}

std::string PathOfPack(int packIndex) {
    return "Sprites/shop/pack" + std::to_string(packIndex);
}

std::shared_ptr<Sprite> PaintCard(CardLook look) {
    constexpr float width = 228.0f, height = 372.0f, cut = 22.0f, edge = 2.0f;
    // The lower right and upper left corners are cut: the edge runs from (206, 2) to (226, 22),
    // for example. The inset of 2 units leaves a clear margin round the shape.
    const Figure card = Figure::Polygon({{edge, edge},
                                         {width - cut, edge},
                                         {width - edge, cut},
                                         {width - edge, height - edge},
                                         {cut, height - edge},
                                         {edge, height - cut}});
    const bool isSelected = look == CardLook::Selected;
    const Color top = isSelected                 ? Color::Hex(0x1d6b45)
                      : look == CardLook::Normal ? Color::Hex(0x3d486b)
                                                 : Color::Hex(0x20242f);

    // Two pixels to a unit. The clear background keeps the card's own hue, so that soft edges do
    // not blend towards a foreign colour.
    Painter picture(2 * width, 2 * height, top.WithAlpha(0.0f));
    picture.SetExtent({width, height})
        .Fill(card, Brush::Linear({}, {0.0f, height}, {Math::Lerp(top, Theme::panel, 0.6f), top}));
    // Darkens the top 56 units, where the card's title is placed. Intersecting with the card keeps
    // the band inside the cut corner.
    picture.Fill(card & Figure::Box({0.0f, height - 56.0f, width, 56.0f}), Theme::sunken.WithAlpha(0.4f));
    // Subtracting a shrunken copy leaves a rim inside the outline, 4 units wide when selected and
    // 1.5 otherwise.
    picture.Fill(card - card.Grown(isSelected ? -4.0f : -1.5f),
                 isSelected ? Theme::accent : Math::Lerp(top, Theme::line, 0.4f));
    return picture.ToSprite(200.0f);
}

void PaintStack(Painter& picture, Vec2 foot, int coins) {
    constexpr float radius = 23.0f, thickness = 8.0f;
    constexpr Vec2 radii{radius, 8.7f};
    // Coins are painted from the bottom up, so each covers part of the one below. With a thickness
    // of 8, coin 2 has its base 16 above the foot and its face at 23.
    for (int i = 0; i < coins; ++i) {
        // A sideways shift of at most 1.6 makes the stack look hand-piled. It depends on the index
        // and the foot alone, so the picture is the same every time.
        const Vec2 base = foot + Vec2(1.6f * std::sin(static_cast<float>(i) * 2.4f + foot.x),
                                      thickness * static_cast<float>(i));
        const Vec2 face = base + Vec2(0.0f, thickness - 1.0f);
        const Figure side = Figure::Oval(base, radii) |
                            Figure::Box({base.x - radius, base.y, 2.0f * radius, face.y - base.y});
        // The same outline, slightly grown and painted first, shows as a dark line round the coin.
        picture.Fill(side.Grown(0.9f), bronze);
        picture.Fill(side, Brush::Linear(base - Vec2(radius, 0.0f), base + Vec2(radius, 0.0f),
                                         {Theme::goldDark, Theme::gold, Theme::goldDark, bronze}));
        picture.Fill(Figure::Oval(face, radii), Theme::goldLight)
            .Fill(Figure::Oval(face, radii * 0.72f), Theme::gold);
    }
}

void PaintCoin(Painter& picture, Vec2 center, float radius) {
    // Points from the upper left to the lower right. The rim runs from light to dark along it and
    // the inner disc from dark to light, which makes the middle look sunken.
    const Vec2 diagonal(radius, -radius);
    picture.Fill(Figure::Circle(center + Vec2(3.0f, -1.0f), radius + 1.0f), bronze);
    picture.Fill(Figure::Circle(center, radius),
                 Brush::Linear(center - diagonal, center + diagonal, {Theme::goldLight, Theme::gold}));
    picture.Fill(Figure::Circle(center, radius * 0.76f),
                 Brush::Linear(center - diagonal, center + diagonal, {Theme::goldDark, Theme::gold}));
    picture.Fill(Figure::Regular(center, radius * 0.44f, 6).Grown(1.0f), Theme::goldLight);
}

std::shared_ptr<Sprite> PaintPack(int packIndex) {
    Painter picture(500, 400, Theme::gold.WithAlpha(0.0f));
    PaintCoinHeap(picture.SetExtent({200, 160}), {}, packIndex);
    return picture.ToSprite(250.0f);
}

}  // namespace

// packIndex must be from 0 to 3, because it picks an entry of heaps and counts through glints, and
// neither is checked. The heaps hold 4, 10, 22 and 45 coins.
void PaintCoinHeap(Painter& picture, Vec2 corner, int packIndex) {
    struct Stack {
        Vec2 foot;
        int coins;
    };
    // From the back to the front.
    const std::vector<Stack> heaps[]{
        {{{82, 50}, 4}},
        {{{104, 56}, 6}, {{66, 42}, 4}},
        {{{96, 58}, 8}, {{142, 50}, 6}, {{54, 46}, 5}, {{82, 30}, 3}},
        {{{100, 60}, 10},
         {{58, 56}, 8},
         {{142, 56}, 8},
         {{30, 40}, 5},
         {{170, 40}, 5},
         {{106, 36}, 5},
         {{64, 26}, 4}},
    };
    // The glow's strength grows with the pack, from 0.2 at index 0 to 0.5 at index 3.
    picture.Fill(Brush::Radial(
        corner + Vec2(100, 78), 78.0f,
        {Theme::gold.WithAlpha(0.2f + 0.1f * static_cast<float>(packIndex)), Theme::gold.WithAlpha(0.0f)}));
    for (const Stack& stack : heaps[packIndex]) PaintStack(picture, corner + stack.foot, stack.coins);
    // The loose coin moves outwards and down as the heap spreads: pack 0 has it at (118, 58), pack
    // 3 at (136, 40).
    PaintCoin(picture, corner + Vec2(118, 58) + Vec2(6, -6) * static_cast<float>(packIndex), 25.0f);

    constexpr Vec2 glints[]{{138, 104}, {52, 108}, {164, 128}, {26, 112}};
    for (int i = 0; i <= packIndex; ++i)
        picture.Fill(Figure::Star(corner + glints[i], 10.0f, 2.2f, 4), Colors::white);
}

std::shared_ptr<Sprite> CardSprite(CardLook look) {
    return Resources::Load<Sprite>(PathOf(look));
}

std::shared_ptr<Sprite> CoinPackSprite(int packIndex) {
    return Resources::Load<Sprite>(PathOfPack(packIndex));
}

void RegisterShopArt() {
    // Each painter holds its own copy of the look or index, so it does not depend on the loop
    // variable. Packs are drawn for indices 0 to 3, so packCount must not exceed 4.
    for (const CardLook look : {CardLook::Normal, CardLook::Selected, CardLook::Disabled})
        Resources::AddBakedAsset(PathOf(look), [look] { return PaintCard(look); });
    for (int i = 0; i < CoinShopWindow::packCount; ++i)
        Resources::AddBakedAsset(PathOfPack(i), [i] { return PaintPack(i); });
}

}  // namespace Brimo
