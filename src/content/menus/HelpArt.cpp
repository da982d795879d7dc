/*
 * Paints the four pages of the gameplay help in code and offers them as sprites. RegisterHelpArt
 * registers a painting function for each page under a resource path, and HelpSprite loads from the
 * same path, so registration has to come first. The first three pages draw a scene in perspective
 * through HelpScene and add flat symbols on top; the fourth uses just its landscape as a backdrop.
 * Framed then gives every page its border and round corners. Positions are in canvas units with y
 * pointing up, and later fills cover earlier ones.
 */
#include "content/menus/HelpArt.h"

#include "content/menus/HelpScene.h"
#include "content/menus/ShopArt.h"
#include "content/ui/Theme.h"
#include "engine/assets/Resources.h"

namespace Brimo {

namespace {

constexpr Color ink = Theme::panel;
constexpr Color lit = Theme::highlight;
// The same green as the light of the finish gate in HelpScene, so a passed gate matches it.
constexpr Color passed = Color::Hex(0x35f58c);

// The part of a page that shows the controls.
constexpr float controlsX = 735.0f;
// The middle of the space left of the controls panel, which begins at 560.
constexpr float sceneX = 280.0f;

/// Grows stronger towards its tip.
void PaintSwipe(Painter& picture, Vec2 from, Vec2 to, Color color) {
    // Unit vectors along the swipe and at right angles to it. The two ends must differ, or there
    // is no direction, and lie more than 24 apart, the length of the head.
    const Vec2 along = Math::Normalized(to - from), across(-along.y, along.x);
    const Vec2 neck = to - along * 24.0f;
    const Figure arrow = Figure::Line({from, neck}, 13.0f) |
                         Figure::Polygon({neck - across * 17.0f, to, neck + across * 17.0f}).Grown(2.0f);
    // The gradient ends at the neck, so the head has the full colour throughout.
    picture.Fill(arrow, Brush::Linear(from, neck, {color.WithAlpha(0.15f), color}));
}

/// Its left button is held.
void PaintMouse(Painter& picture, Vec2 center) {
    // The body is centred on the given point, 62 wide and 94 high. The buttons begin at the split,
    // 6 above the centre.
    const Figure body = Figure::Box({center.x - 31.0f, center.y - 47.0f, 62.0f, 94.0f}, 30.0f);
    const float split = center.y + 6.0f;
    picture.Fill(body, Brush::Linear(center + Vec2(-30, 30), center + Vec2(30, -40),
                                     {Colors::white, Theme::textMuted}));
    // The box covers everything left of the middle and above the split, and even overhangs the
    // body. Intersecting it with the body gives the button its round corner.
    picture.Fill(body & Figure::Box({center.x - 40.0f, split, 40.0f, 50.0f}), lit);
    picture.Fill(body & (Figure::Line({{center.x - 40.0f, split}, {center.x + 40.0f, split}}, 3.0f) |
                         Figure::Line({{center.x, split}, {center.x, split + 50.0f}}, 3.0f)),
                 ink);
    const Figure wheel = Figure::Line({{center.x, split + 15.0f}, {center.x, split + 25.0f}}, 7.0f);
    picture.Fill(wheel.Grown(3.0f), ink).Fill(wheel, Colors::white);
}

void PaintKey(Painter& picture, Vec2 center, float degrees, Color color) {
    const Figure key = Figure::Box({center.x - 21.0f, center.y - 19.0f, 42.0f, 38.0f}, 7.0f);
    // The darker copy, 4 lower, is painted first and peeks out as the side of the key.
    picture.Fill(key.Moved({0.0f, -4.0f}), Math::Lerp(color, ink, 0.5f)).Fill(key, color);
    // The triangle points up at 0 degrees and turns anticlockwise, so 90 points left, 180 down and
    // -90 right.
    picture.Fill(Figure::Regular(center, 9.0f, 3).Grown(1.5f).Rotated(center, degrees), Colors::white);
}

void PaintControlsPanel(Painter& picture, Color up, Color sideways, Color down) {
    // The panel overhangs the picture by 5 at the right, top and bottom, so none of those edges
    // shows. Its left edge leans from 560 at the bottom to 615 at the top.
    constexpr float left = 560.0f, right = helpPictureSize.x + 5.0f, top = helpPictureSize.y + 5.0f;
    picture.Fill(Figure::Polygon({{left, -5.0f}, {right, -5.0f}, {right, top}, {left + 55.0f, top}}),
                 Theme::sunken.WithAlpha(0.9f));
    picture.Fill(Figure::Line({{controlsX - 105.0f, 130.0f}, {controlsX + 105.0f, 130.0f}}, 1.5f),
                 Theme::line);
    PaintKey(picture, {controlsX, 92.0f}, 0.0f, up);
    PaintKey(picture, {controlsX - 48.0f, 44.0f}, 90.0f, sideways);
    PaintKey(picture, {controlsX, 44.0f}, 180.0f, down);
    PaintKey(picture, {controlsX + 48.0f, 44.0f}, -90.0f, sideways);
}

Painter PaintPushing() {
    // A straight course: the track stays in the middle at every depth.
    HelpScene scene(sceneX, [](float) { return 0.0f; });
    scene.Track(72.0f);
    scene.Gate(26.0f, Theme::gold);
    scene.Arrow(6.5f, 14.0f, lit);
    scene.Sphere(5.6f);

    Painter& picture = scene.picture;
    PaintControlsPanel(picture, lit, Theme::raised, Theme::raised);
    // Starts just above the mouse, whose top is at 194 + 47 = 241. The two fainter swipes beside
    // it repeat the upward push.
    PaintSwipe(picture, {controlsX, 250.0f}, {controlsX, 338.0f}, lit);
    for (const float side : {-62.0f, 62.0f})
        PaintSwipe(picture, {controlsX + side, 200.0f}, {controlsX + side, 305.0f}, lit.WithAlpha(0.55f));
    PaintMouse(picture, {controlsX, 194.0f});
    return picture;
}

Painter PaintSteering() {
    // The track runs straight up to depth 5, then bends right until it is 16 units aside at depth
    // 25. There a unit measures 330 / 25 = 13.2, so its middle appears at 210 + 211 = 421, well
    // left of the panel.
    HelpScene scene(sceneX - 70.0f,
                    [](float depth) { return 16.0f * Math::SmoothStep(0.0f, 1.0f, (depth - 5.0f) / 20.0f); });
    scene.Track(60.0f);
    scene.Arrow(6.5f, 14.0f, lit);
    scene.Sphere(5.6f);

    Painter& picture = scene.picture;
    PaintControlsPanel(picture, Theme::raised, lit, Theme::action);
    constexpr Vec2 mouse{controlsX, 282.0f};
    for (const float side : {-1.0f, 1.0f})
        PaintSwipe(picture, mouse + Vec2(44.0f * side, 0.0f), mouse + Vec2(112.0f * side, 0.0f), lit);
    // Pulling back has the same colour as the down key, as steering shares one with the sideways
    // keys. This is how the page links mouse and keyboard.
    PaintSwipe(picture, mouse - Vec2(0.0f, 60.0f), mouse - Vec2(0.0f, 132.0f), Theme::action);
    PaintMouse(picture, mouse);
    return picture;
}

void PaintTick(Painter& picture, Vec2 center) {
    // The smaller disc leaves a white rim of 3 around it, which sets the tick off from the scene.
    picture.Fill(Figure::Circle(center, 24.0f), Colors::white)
        .Fill(Figure::Circle(center, 21.0f), Theme::accent);
    picture.Fill(Figure::Line({center + Vec2(-10, 0), center + Vec2(-3, -8), center + Vec2(10, 8)}, 6.0f),
                 Colors::white);
}

Painter PaintGates() {
    // A bend that grows with distance: the offset is 0 at depth 4.5, about 1.9 at 6.6 and 10.7 at
    // 11.8. The gates are thus spread across the picture instead of hiding each other.
    HelpScene scene(
        250.0f, [](float depth) { return 0.105f * (depth - 4.5f) * (depth - 4.5f) + 0.7f * (depth - 4.5f); });
    scene.Track(17.2f);
    // The finish, the gate ahead, the sphere and the passed gate follow from far to near, because
    // the painter has no depth test and the order alone decides what covers what.
    scene.Finish(16.8f);
    scene.Gate(11.8f, Color::Hex(0xffb01f));
    scene.Sphere(7.5f);
    scene.RespawnPad(4.9f);
    scene.Gate(6.6f, passed);
    // Sits on the top beam of the gate at depth 6.6. A unit measures 330 / 6.6 = 50 there and the
    // course is 1.93 aside, so the gate's middle is at 250 + 97 = 347 and its beam at 285 - 0.5 *
    // 50 = 260. Move the tick when the course or that gate changes.
    PaintTick(scene.picture, {347.0f, 262.0f});
    return scene.picture;
}

void PaintStopwatch(Painter& picture, Vec2 center) {
    const Figure crown = Figure::Line({center, center + Vec2(0, 88)}, 14.0f) |
                         Figure::Line({center + Vec2(-14, 92), center + Vec2(14, 92)}, 13.0f);
    // Painted before the face, which then hides the inner ends of the stem and the side button.
    picture.Fill(crown | Figure::Line({center, center + Vec2(60, 60)}, 13.0f), Theme::textMuted);
    picture.Fill(Figure::Circle(center, 76.0f), lit).Fill(Figure::Circle(center, 65.0f), Colors::white);
    // The polygon opens from twelve to four o'clock and reaches beyond the circle, so the
    // intersection is a clean sector of a third of the face. The hand below points along its end,
    // at 30 degrees under the horizontal.
    picture.Fill(
        Figure::Circle(center, 58.0f) &
            Figure::Polygon({center, center + Vec2(90, -52), center + Vec2(90, 90), center + Vec2(0, 90)}),
        passed);
    for (int i = 0; i < 12; ++i)
        picture.Fill(Figure::Line({center + Vec2(0, 50), center + Vec2(0, 57)}, 3.0f)
                         .Rotated(center, 30.0f * static_cast<float>(i)),
                     Theme::raised);
    picture.Fill(Figure::Line({center, center + Vec2(42, -24)}, 6.0f) | Figure::Circle(center, 8.0f),
                 Theme::action);
}

void PaintStar(Painter& picture, Vec2 center, float radius) {
    const Figure star = Figure::Star(center, radius, radius * 0.48f).Grown(3.0f);
    // A soft glow and a darker copy 4 lower go under the star, giving it light and thickness.
    picture.Fill(star, Theme::gold.WithAlpha(0.5f), 16.0f).Fill(star.Moved({0.0f, -4.0f}), Theme::goldDark);
    picture.Fill(star, Brush::Linear(center + Vec2(0.0f, radius), center - Vec2(0.0f, radius),
                                     {Theme::goldLight, Theme::gold}));
}

void PaintOpenLock(Painter& picture, Vec2 center) {
    picture.Fill(Figure::Regular(center, 58.0f, 6).Grown(6.0f), Colors::white)
        .Fill(Figure::Regular(center, 53.0f, 6).Grown(5.0f), Theme::accent);
    // The shackle has a leg on the left only. Its right end stops above the body, which is what
    // makes the lock look open.
    picture.Fill(Figure::Arc(center + Vec2(0, 15), 14.0f, 25.0f, 180.0f, 7.0f) |
                     Figure::Line({center + Vec2(-14, 15), center + Vec2(-14, 0)}, 7.0f),
                 Colors::white);
    // The keyhole is subtracted from the body, so the colour of the badge shows through it.
    picture.Fill(Figure::Box({center.x - 24.0f, center.y - 31.0f, 48.0f, 36.0f}, 6.0f) -
                     Figure::Line({center + Vec2(0, -8), center + Vec2(0, -18)}, 8.0f),
                 Colors::white);
}

Painter PaintRewards() {
    // Just the landscape that the constructor paints is needed. The course may be null because
    // none of the methods that call it are used, and the sphere further down goes through the
    // static overload.
    Painter picture = HelpScene(0.0f, nullptr).picture;
    // Darkens the whole landscape so that the symbols stand out. It must come before them.
    picture.Fill(Theme::sunken.WithAlpha(0.72f));
    PaintStopwatch(picture, {130.0f, 168.0f});
    PaintSwipe(picture, {228.0f, 175.0f}, {298.0f, 175.0f}, Colors::white);
    PaintStar(picture, {352.0f, 260.0f}, 34.0f);
    PaintStar(picture, {528.0f, 260.0f}, 34.0f);
    PaintStar(picture, {440.0f, 278.0f}, 48.0f);
    PaintCoinHeap(picture, {340.0f, 34.0f}, 3);
    PaintSwipe(picture, {585.0f, 192.0f}, {665.0f, 236.0f}, Colors::white);
    PaintSwipe(picture, {585.0f, 158.0f}, {665.0f, 114.0f}, Colors::white);
    PaintOpenLock(picture, {755.0f, 262.0f});
    picture.Fill(Figure::Circle({755.0f, 98.0f}, 62.0f), lit.WithAlpha(0.7f), 14.0f);
    HelpScene::Sphere(picture, {755.0f, 98.0f}, 60.0f, Color::Hex(0xff3348));
    return picture;
}

// Takes the painter by value, as it changes the picture it is given.
std::shared_ptr<Sprite> Framed(Painter picture) {
    const Figure frame = Figure::Box({0.0f, 0.0f, helpPictureSize.x, helpPictureSize.y}, 16.0f);
    picture.Fill(frame.Outline(4.0f), Theme::line);
    // The distance is negative inside the frame. Opacity is 1 from 0.25 units inside, 0.5 on the
    // edge and 0 from 0.25 outside, so the corners fade over half a unit, which is one pixel at
    // two pixels per unit. It runs last to trim all that was painted, border included.
    picture.Shade([&](Vec2 point, Color color) {
        return color.WithAlpha(Math::Clamp01(0.5f - 2.0f * frame.distance(point)));
    });
    return picture.ToSprite(200.0f);
}

std::string PathOf(int page) {
    // Pages count from 0 in code and from 1 in the path: page 0 is "Sprites/help/page1".
    return "Sprites/help/page" + std::to_string(page + 1);
}

}  // namespace

std::shared_ptr<Sprite> HelpSprite(int page) {
    return Resources::Load<Sprite>(PathOf(page));
}

void RegisterHelpArt() {
    // The order here is the page order. A new page needs a higher helpPageCount too: a missing
    // entry would compile and leave a null pointer.
    constexpr std::array<Painter (*)(), helpPageCount> pages{PaintPushing, PaintSteering, PaintGates,
                                                             PaintRewards};
    // The function pointer is copied into the lambda, which may outlive this local array.
    for (int page = 0; page < helpPageCount; ++page)
        Resources::AddBakedAsset(PathOf(page), [paint = pages[page]] { return Framed(paint()); });
}

}  // namespace Brimo
