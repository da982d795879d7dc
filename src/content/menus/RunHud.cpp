/*
 * Builds what lies over the track during a run: rings round the sphere, the clock with stars and
 * keys, corner buttons and two announcements. The rings go straight into the HUD layer, while the
 * rest hangs under one `GameUI`, which keeps references to the parts. The parts start out of
 * sight, as does the `GameUI` itself.
 */
#include "content/menus/RunContent.h"
#include "content/menus/UITemplate.h"
#include "content/ui/UIArt.h"
#include "content/ui/UiKit.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "menus/UI.h"
#include "menus/hud/CirclesAnimation.h"
#include "menus/hud/GameStartCountdown.h"
#include "menus/hud/GameStatsDisplay.h"
#include "menus/hud/GameUI.h"

namespace Brimo {
namespace {

using namespace UiKit;

constexpr float margin = Theme::screenMargin;
// The clock's plate takes its height from here too. With the same margin from the top, it lines up
// with the upper corner buttons.
constexpr Vec2 controlSize{104.0f, 64.0f};
constexpr int markerCount = 8;

// For parts that are shown only at times: they get a fade and begin hidden.
void LetComeAndGo(const UIItem& item) {
    AddFade(item);
    StartHidden(item);
}

/// A see-through button, which does not draw the eye from the track.
UIButton& AddControl(const Component& hud, std::string name, Icon icon, Vec2 position, Vec2 anchor) {
    UIAngledImage& plate = Panel(hud, std::move(name), {position, controlSize, anchor}, Theme::scrim);
    Picture(plate, "Icon", IconSprite(icon), {{}, Vec2(40.0f)});
    UIButton& button = MakeButton(plate);
    LetComeAndGo(button);
    return button;
}

GameStatsDisplay& AddStats(const Component& hud) {
    auto& stats =
        Add<GameStatsDisplay>(hud, "GameStatsDisplay", {{0, -margin}, {400, controlSize.y}, Anchor::top});
    // The plate is only a backdrop and lets touches through to what lies behind.
    Panel(stats, "Plate", {{}, {400, controlSize.y}}, Theme::scrim).raycastTarget = false;
    // From the left, so that it does not tremble as its digits change.
    stats.timeField = Label(stats, "Time", "", {{-68, 0}, {196, 56}},
                            {.size = 44.0f, .font = Theme::numberFont, .alignment = TextAlignment::Left});
    stats.starDisplay = Stars(stats, "Stars", {{104, 1}, {130, 42}});

    // Beside the clock: below it they would hide the track where it meets the horizon.
    RectTransform& markers = Row(stats, "Keys", {{-396, 0}, {0, 44}, Anchor::right}, 6.0f);
    // The backdrop sits on the row itself. As a child it would be laid out by the row as if it
    // were one more key.
    Image& plate = markers.GetGameObject().AddComponent<Image>();
    plate.sprite = ShapeSprite(UIShape::Panel);
    plate.type = Image::Type::Sliced;
    plate.color = Theme::scrim;
    plate.raycastTarget = false;
    markers.GetComponent<LayoutGroup>()->padding = {.left = 24.0f, .right = 24.0f};
    // The width follows the keys, starting from 0, while the height stays at 44. As the row is
    // anchored at its right, it grows away from the clock.
    markers.GetGameObject().AddComponent<ContentSizeFitter>().fitHeight = false;
    for (int i = 0; i < markerCount; ++i) Picture(markers, "Key", IconSprite(Icon::Key), {{}, Vec2(36.0f)});
    // The whole row is handed over, with its eight equal markers as children.
    stats.collectCheckpoints = markers.GetGameObject();
    LetComeAndGo(stats);
    return stats;
}

Text& AddAnnouncement(const Component& hud, std::string name, float size, Color color) {
    Text& label = Label(hud, std::move(name), "", {}, {size, Theme::titleFont, color});
    label.shadowColor = Theme::sunken;
    label.shadowOffset = {0.0f, -3.0f};
    // Starts inactive and without text, so whoever announces something has to set the text and
    // activate the object.
    label.GetGameObject().SetActive(false);
    return label;
}

CirclesAnimation& AddCircles(const Component& hud) {
    // Round the sphere, which the camera keeps a little below the middle.
    auto& circles = Add<CirclesAnimation>(hud, "CirclesAnimation", {{0, -45}, {}});
    // Makes one arc of a circle. The fill is the share of the full round and `degrees` turns the
    // place where it begins: 0.125 is an eighth, or 45 degrees. The fill has an effect only with
    // the filled image type.
    const auto ring = [&](UIShape shape, float size, Color color, float fill,
                          float degrees = 0.0f) -> Image& {
        Image& image = Picture(circles, "Ring", ShapeSprite(shape), {{}, Vec2(size)}, color);
        image.type = Image::Type::Filled;
        image.fillMethod = Image::FillMethod::Radial;
        image.fillAmount = fill;
        image.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        return image;
    };
    circles.circleOutterSlim0 = ring(UIShape::ThinRing, 400.0f, Theme::highlight, 1.0f);
    circles.circleOutterBig = ring(UIShape::Ring, 366.0f, Theme::highlight, 1.0f);
    circles.circleOutterSlim1 = ring(UIShape::ThinRing, 296.0f, Theme::text, 0.4f);
    // The four pieces of size 260 lie on one circle and differ in fill, turn and colour.
    circles.circleInnerBig1 = ring(UIShape::Ring, 260.0f, Theme::highlight, 0.2f);
    circles.circleInnerBig2 = ring(UIShape::Ring, 260.0f, Theme::gold, 0.25f);
    circles.circleInnerBig3 = ring(UIShape::Ring, 260.0f, Theme::gold, 0.125f, 135.0f);
    circles.circleInnerBig4 = ring(UIShape::Ring, 260.0f, Theme::gold, 0.125f, -90.0f);
    circles.circleInner = ring(UIShape::Ring, 200.0f, Theme::text, 0.75f);
    return circles;
}

}  // namespace

GameUI& BuildHud(const UILayers& layers) {
    // Made before the `GameUI` and beside it, not under it, so hiding the HUD does not hide the
    // rings.
    layers.ui.circlesAnimation = AddCircles(layers.runHud);

    auto& hud = Fill(layers.runHud, "GameUI").GetGameObject().AddComponent<GameUI>();
    hud.gameStatsDisplay = AddStats(hud);
    hud.pauseButton = AddControl(hud, "Pause", Icon::Pause, {margin, -margin}, Anchor::topLeft);
    // Respawn and the exit from watching share the upper right corner, so only one of them may be
    // visible at a time.
    hud.respawnButton = AddControl(hud, "Respawn", Icon::Restart, {-margin, -margin}, Anchor::topRight);
    hud.watchExitButton = AddControl(hud, "WatchExit", Icon::Close, {-margin, -margin}, Anchor::topRight);
    hud.Go2NextSpawnButton = AddControl(hud, "Skip", Icon::Skip, {-margin, margin}, Anchor::bottomRight);
    // The skip is the one control that is bound to its action here.
    hud.Go2NextSpawnButton->AddListener({&hud, &GameUI::DoGo2NextSpawn});

    hud.labelInGameNotification = AddAnnouncement(hud, "Notification", 64.0f, Theme::gold);
    // The countdown component sits on the label's own object, so activating that object brings up
    // both.
    hud.gameStartCountdown = AddAnnouncement(hud, "Countdown", Theme::hugeSize, Theme::gold)
                                 .GetGameObject()
                                 .AddComponent<GameStartCountdown>();
    StartHidden(hud);
    return hud;
}

}  // namespace Brimo
