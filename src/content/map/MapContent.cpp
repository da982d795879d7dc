/*
 * Registers the map's art and templates, and builds the map screen from them. RegisterMapContent
 * puts the painted button sheet, the sprites cut from it and the level button's template under
 * resource paths; BuildLevelSelector looks the sprites up by the same paths, so registration comes
 * before a button is built. BuildMapScreen makes the camera and the canvas, lets the placer set
 * out the level buttons, reads back where they stand, and lays the arenas and the trail along that
 * path. Both sides of the work share the table of button paints, whose order fixes the rows of the
 * sheet.
 */
#include "content/map/MapContent.h"

#include "content/kit/Painter.h"
#include "content/map/ArenaBackdrops.h"
#include "content/spheres/SpherePortraits.h"
#include "content/ui/UiKit.h"
#include "economy/EconomyConfig.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/DataError.h"
#include "engine/render/Camera.h"
#include "foundation/GameCommon.h"
#include "foundation/Layers.h"
#include "gameplay/mapcamera/ScrollCameraInputProvider.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/map/LevelScreenPlacer.h"
#include "menus/map/Map.h"
#include "menus/map/MapMatrix.h"
#include "menus/map/MapScreen.h"

namespace Brimo {
namespace {

using namespace UiKit;

// Scale of the canvas in the world: 1000 map units are 25 world units. The camera's distance is
// worked out with the same factor, so the two stay in step.
constexpr float worldPerUnit = 0.025f;
constexpr float mapCameraDepth = 40.0f;
constexpr float fieldOfView = 30.0f;
/// Where the top left corner of the grid is, from the left end of the map's middle line.
constexpr Vec2 gridOrigin{360.0f, 360.0f};
// How far the map runs on past its last level, where there is no next level to meet halfway.
constexpr float endMargin = 420.0f;
constexpr Vec2 buttonSize{224.0f};
constexpr int buttonPixels = 256;
constexpr const char* buttonSheetPath = "Textures/map/LevelButtons";

// One look of the level button. The name makes the resource path, and the slot is the field of
// LevelSelector that receives the sprite.
struct ButtonPaint {
    const char* name;
    std::shared_ptr<Sprite> LevelSelector::*slot;
    Color top, bottom, rim;
};

// The index here is the row in the sheet. A new entry gets its row, its asset and its field
// without further code, because the loops take their length from this table.
constexpr ButtonPaint buttonPaints[]{
    {"Green", &LevelSelector::spriteBgGreen, Color::Hex(0x3fdc55), Color::Hex(0x07862a), Colors::white},
    {"Blue", &LevelSelector::spriteBgBlue, Color::Hex(0x38b6ff), Color::Hex(0x1c6ae8), Colors::white},
    {"Buy", &LevelSelector::spriteBgBuy, Color::Hex(0x424d70), Theme::panel, Theme::gold},
    {"Locked", &LevelSelector::spriteBgLocked, Color::Hex(0x363d52), Color::Hex(0x1d212e), Theme::line},
};

// Used both to register the sprites and to load them, so the two can't drift apart. "Green" gives
// "Sprites/map/LevelGreen".
std::string PathOf(const ButtonPaint& paint) {
    return std::string("Sprites/map/Level") + paint.name;
}

// Paints one button in layers, from the back to the front: shadow, rim, face, sheen and, on one of
// the paints, a padlock. The y axis points up, so the gradient starts with the bottom colour.
std::shared_ptr<Texture> PaintButton(const ButtonPaint& paint) {
    constexpr Vec2 center{128.0f, 132.0f};
    const auto hexagon = [&](float radius) {
        // Shrinking the radius by 12 and growing the figure by 12 rounds the corners but keeps the
        // reach: 114 becomes 102, plus 12 again.
        return Figure::Regular(center, radius - 12.0f, 6).Rotated(center, 30.0f).Grown(12.0f);
    };
    Painter painter(buttonPixels, buttonPixels);
    painter.Fill(hexagon(114.0f).Moved({0.0f, -12.0f}), Theme::shadow.WithAlpha(0.5f), 12.0f);
    painter.Fill(hexagon(114.0f), paint.rim);
    painter.Fill(hexagon(105.0f), Brush::Linear({0, 40}, {0, 224}, {paint.bottom, paint.top}));
    // The circle's lowest point is at 400 - 262 = 138, a little above the centre, so the
    // intersection leaves the sheen on the upper part of the face.
    painter.Fill(hexagon(105.0f) & Figure::Circle({70, 400}, 262), Colors::white.WithAlpha(0.1f));
    // The paint is recognised by its slot, so its name can change without losing the padlock.
    if (paint.slot == &LevelSelector::spriteBgLocked) {
        const Figure lock = Figure::Box({110, 60, 36, 28}, 5) | Figure::Arc({128, 91}, 11, -20, 200, 6);
        painter.Fill(lock - Figure::Circle({128, 74}, 4.5f), Theme::textMuted);
    }
    return painter.ToTexture();
}

/// All the paints, one above the other, so that the buttons share a draw call.
std::shared_ptr<Texture> PaintButtonSheet() {
    // Four paints of 256 pixels make a sheet of 256 by 1024.
    auto sheet = std::make_shared<Texture>(buttonPixels, buttonPixels * std::ssize(buttonPaints));
    sheet->wrapMode = WrapMode::Clamp;
    // Row n starts at n * 256. ButtonSprite cuts its rectangle by the same rule, so a change here
    // has to be made there too.
    for (int row = 0; row < std::ssize(buttonPaints); ++row)
        sheet->SetRegion(0, row * buttonPixels, buttonPixels, buttonPixels,
                         PaintButton(buttonPaints[row])->Bytes());
    return sheet;
}

// Cuts one paint out of the shared sheet, which it loads by path. Row 3 starts at pixel 768.
std::shared_ptr<Sprite> ButtonSprite(int row) {
    auto sprite = Sprite::Create(Resources::Load<Texture>(buttonSheetPath));
    sprite->rect = {0.0f, static_cast<float>(row * buttonPixels), buttonPixels, buttonPixels};
    return sprite;
}

void BuildLevelSelector(GameObject& object) {
    // With the pivot in the middle, the anchored position is the centre of the button, measured
    // from the holder's top left corner. PathOfLevels relies on that to run the trail through the
    // middle of the buttons.
    RectTransform::Of(object).Place(Anchor::topLeft, {}, buttonSize).SetPivot(Anchor::center);
    auto& selector = object.AddComponent<LevelSelector>();
    // Fills the sprite fields through the member pointers. It has to come before the face below,
    // which already uses spriteBgBuy.
    for (const ButtonPaint& paint : buttonPaints)
        selector.*paint.slot = Resources::Load<Sprite>(PathOf(paint));

    Image& face = Picture(selector, "Background", selector.spriteBgBuy, {{}, buttonSize});
    selector.backgroundImage = face;
    selector.levelNumberField = Label(face, "Number", "", {{0, 24}, {}}, {76.0f, Theme::titleFont});
    selector.starsDisplay = Stars(face, "Stars", {{0, -42}, {112, 38}});
    // The well is a child of the stars' own display, so it shows and hides with them. As first
    // sibling it is drawn behind them.
    Picture(*selector.starsDisplay, "Well", ShapeSprite(UIShape::Rounded), {{}, {122, 44}}, Theme::shadow)
        .GetTransform()
        .SetAsFirstSibling();
    // The price stands almost where the stars do, at -40 against -42, so the two would overlap if
    // both were shown.
    selector.coinsDisplay = Coins(face, "Price", {{0, -40}, {}}, UICoins::Style::PriceCoinsAvailable,
                                  UICoins::Alignment::Center, 32.0f);
    selector.labelBg =
        Picture(face, "Label", ShapeSprite(UIShape::Panel), {{0, 98}, {132, 44}}, Theme::action);
    selector.labelText =
        Label(face, "LabelText", Translate("NEW"), {{0, 98}, {100, 44}}, {30.0f, Theme::titleFont});

    // A clear image catches the pointer, while the button's visible response goes to the face. At
    // 0.88 of 224 it is about 197 units wide, so a strip of some 13 units along the edges does not
    // react.
    Image& hotspot = Add<Image>(selector, "Hotspot", {{}, buttonSize * 0.88f});
    hotspot.color = Colors::clear;
    selector.hotspotButton = hotspot.GetGameObject().AddComponent<Button>();
    selector.hotspotButton->targetGraphic = face;
    selector.hotspotButton->OnClick.Add(&selector, &LevelSelector::OnHotspot);
}

ScrollCamera& BuildCamera(MapScreen& screen) {
    GameObject& object = screen.GetGameObject().AddChild("Map Camera");
    // From this distance the backdrop's height just fills the view. If it were 800 units, half of
    // it would be 10 world units, and 10 / tan(15°) gives about 37.3.
    const float distance =
        ArenaBackdrops::height / 2.0f * worldPerUnit / std::tan(fieldOfView / 2.0f * Math::degToRad);
    object.GetTransform().SetLocalPosition(Dir::back * distance);

    auto& camera = object.AddComponent<Camera>();
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Theme::panel;
    // The camera sees a single layer, the one that BuildMapScreen gives to the screen's root.
    camera.cullingMask = Layers::MaskOf(Layers::UIMap);
    camera.depth = mapCameraDepth;
    camera.fieldOfView = fieldOfView;
    camera.usesAtmosphere = false;

    auto& scroll = object.AddComponent<ScrollCamera>();
    scroll.springLengthX = 12.0f;
    scroll.dragStartTreshold = 0.25f;
    auto& input = object.AddComponent<ScrollCameraInputProvider>();
    input.scrollCamera = scroll;
    input.dragHandlerEnabled = false;
    input.oneTouchEnabled = input.twoTouchEnabled = true;
    return scroll;
}

/// Where each level's button stands, level 1 first.
std::vector<Vec2> PathOfLevels(const Map& map) {
    // The selectors' positions are relative to their holder, which stands at gridOrigin, so that
    // is added back: (100, -50) becomes (460, 310). Empty references are skipped, which moves the
    // later levels up in the list.
    std::vector<Vec2> path;
    for (const Ref<LevelSelector>& selector : map.levelSelectors) {
        if (selector) path.push_back(gridOrigin + RectTransform::Of(*selector).GetAnchoredPosition());
    }
    return path;
}

// Draws the whole path twice, first the wide shadow and then the light line, so that no stretch's
// shadow falls on its neighbour's line. A path with fewer than two levels draws nothing.
void AddTrail(const RectTransform& parent, const std::vector<Vec2>& path) {
    for (const auto& [width, color] :
         {std::pair{44.0f, Theme::shadow.WithAlpha(0.55f)}, {28.0f, Color::Hex(0xeef3ff)}}) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            // A stretch is a bar centred between two levels, as long as their distance and turned
            // to match. From (0, 0) to (300, 400) it is 500 long, stands at (150, 200) and turns
            // by about 53 degrees.
            const Vec2 step = path[i] - path[i - 1];
            Image& stretch = Picture(parent, "Stretch", ShapeSprite(UIShape::Rounded),
                                     {(path[i] + path[i - 1]) / 2.0f, {Math::Length(step), width}}, color);
            stretch.GetTransform().SetLocalEulerAngles(
                {0.0f, 0.0f, std::atan2(step.y, step.x) / Math::degToRad});
        }
    }
}

void AddArenaSign(const RectTransform& parent, int arena, float x) {
    const Image& plate =
        Panel(parent, "Arena " + std::to_string(arena), {{x, 385.0f}, {640, 80}}, Theme::scrim);
    // The sign must not catch the pointer, or it would get in the way of dragging the map.
    plate.GetComponent<Image>()->raycastTarget = false;
    const std::string text = fmt::format("<color=#ffc629>{}</color>  {}", arena,
                                         Translate(GameCommon::GetEnvironmentFullName(arena)));
    Label(plate, "Name", text, {{}, {580, 80}}, {50.0f, Theme::titleFont});
}

/// Continues a landscape to the left (-1) or the right (1), for a player who pulls the map past its end.
void AddMirrorImage(const RectTransform& parent, const Image& backdrop, float side) {
    constexpr float seam = 2.0f;
    const RectTransform& original = backdrop.GetRectTransform();
    // The copy moves by the width less the seam, so it overlaps the original by 2 units and leaves
    // no gap. A backdrop 2000 wide is shifted by 1998.
    const Vec2 position = original.GetAnchoredPosition() + Vec2(side * (original.Width() - seam), 0.0f);
    Transform& mirror =
        Picture(parent, "Beyond", backdrop.sprite, {position, original.GetSize()}).GetTransform();
    // Flipping it makes equal edges meet, so the landscape runs on without a visible break.
    mirror.SetLocalScale({-1.0f, 1.0f, 1.0f});
    mirror.SetAsFirstSibling();
}

/// Backdrops, signs and camera markers. An arena ends halfway between its last level and the next.
void AddArenas(MapScreen& screen, const RectTransform& parent, const std::vector<Vec2>& path) {
    constexpr float height = ArenaBackdrops::height;
    // Turns a left and a right edge into a full-height place: 200 and 1000 give a centre of 600
    // and a width of 800.
    const auto span = [](float left, float right) {
        return Place{{(left + right) / 2.0f, 0.0f}, {right - left, height}};
    };
    float left = 0.0f;
    std::size_t next = 0;
    for (int arena = 1; arena <= std::ssize(EconomyConfig::levelsPerArena); ++arena) {
        // Counts the levels up to the end of this arena, so path[next - 1] is its last level and
        // path[next] the first of the following one. Arenas of 10 and 12 levels give 10, then 22.
        next += EconomyConfig::levelsPerArena[arena - 1];
        // Levels at 1000 and 1400 put the border at 1200. If the path holds fewer levels than the
        // economy's arenas add up to, at() throws instead of reading past the end.
        const float right =
            next < path.size() ? (path[next - 1].x + path[next].x) / 2.0f : path.at(next - 1).x + endMargin;
        screen.environmentHolograms.push_back(
            Picture(parent, "Backdrop", ArenaBackdrops::Of(arena),
                    span(left - ArenaBackdrops::overlap, right + ArenaBackdrops::overlap)));
        AddArenaSign(parent, arena, arena == 1 ? 1000.0f : (left + right) / 2.0f);
        // The first marker is at the very beginning, so that a new player sees level 1 on any screen.
        screen.environmentCameraCenters.push_back(
            Box(parent, "Center", span(left, arena == 1 ? left : right)));
        left = right;
    }
    // These need at least one backdrop, so they follow the loop.
    AddMirrorImage(parent, *screen.environmentHolograms.front(), -1.0f);
    AddMirrorImage(parent, *screen.environmentHolograms.back(), 1.0f);
    // After the loop, left is the right end of the last arena, so the limit covers the arenas but
    // not the mirror images.
    screen.cameraLimit = Box(parent, "CameraLimit", span(0.0f, left));
}

}  // namespace

// Builds the screen from the outside in and stores it in the UI. The order matters: the canvas
// needs the camera, and the arenas and the trail need the placed levels.
void BuildMapScreen(UI& ui) {
    GameObject& root = ui.componentMenuUI->GetGameObject().AddChild("MapScreen");
    root.SetLayer(Layers::UIMap);
    root.SetActive(false);
    auto& screen = root.AddComponent<MapScreen>();
    ui.componentMenuUI->mapScreen = screen;
    screen.mapCamera = BuildCamera(screen);

    Canvas& canvas = root.AddChild<RectTransform>("Map").AddComponent<Canvas>();
    canvas.renderMode = RenderMode::World;
    canvas.worldCamera = screen.mapCamera->GetComponent<Camera>();
    canvas.GetTransform().SetLocalScale(Vec3(worldPerUnit));
    ui.canvasMap = screen.canvasMap = canvas;
    screen.map = canvas.GetGameObject().AddComponent<Map>();

    // The boxes for the arenas and the trail are made before the one for the levels, so the
    // buttons are drawn on top. They stay empty until the path is known.
    const RectTransform& arenas = Box(canvas, "Arenas", {});
    const RectTransform& trail = Box(canvas, "Trail", {});
    canvas.GetGameObject().AddComponent<LevelLayerSeparator>().map = screen.map;
    auto& placer = canvas.GetGameObject().AddComponent<LevelScreenPlacer>();
    placer.map = screen.map;
    placer.selectorsHolder = Box(canvas, "Levels", {gridOrigin, {}});
    const std::optional<MapLayout> layout = MapLayout::Read();
    // There is no map to fall back on, so a missing layout stops the building here.
    if (!layout) throw DataError("The map's layout, assets/settings/MapLayout.json, is missing");
    // PathOfLevels reads the map's selectors, so they have to be placed first.
    placer.Sync(layout->mapData, LevelScreenPlacer::radius);

    const std::vector<Vec2> path = PathOfLevels(*screen.map);
    AddArenas(screen, arenas, path);
    AddTrail(trail, path);
}

void RegisterMapContent() {
    Resources::AddBakedAsset(buttonSheetPath, PaintButtonSheet);
    // The lambda keeps its own copy of the row, because it may be called after the loop has ended.
    for (int row = 0; row < std::ssize(buttonPaints); ++row)
        Resources::AddAsset(PathOf(buttonPaints[row]), [row] { return ButtonSprite(row); });
    Resources::AddTemplate<RectTransform>("Prefabs/_MenuUI/_Map/LevelSelector", BuildLevelSelector);
    ArenaBackdrops::Register();
    RegisterSpherePortraits();
    RegisterLevelWindows();
    RegisterSphereCard();
}

}  // namespace Brimo
