/*
 * Builds the window in which the player looks at the sphere, upgrades it and picks a skin.
 * BuildOldSphereWindow creates the window first, because the other steps fill its content and
 * store what they make in its fields. The preview reuses the texture filmed by the studio that
 * BuildMenuHud sets up, so the HUD has to exist by then. Clicks on the skins go back to the window
 * with the index of the tile.
 */
#include "content/map/MapContent.h"
#include "content/menus/UITemplate.h"
#include "content/spheres/SpherePortraits.h"
#include "content/ui/UiKit.h"
#include "economy/EconomyConfig.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/spheres/old/SphereSelectWindow.h"

namespace Brimo {
namespace {

using namespace UiKit;

// The quiet, left-aligned look of the bars' captions and of the line beside the upgrade's lock.
constexpr TextLook caption{Theme::smallSize, Theme::bodyFont, Theme::textMuted, TextAlignment::Left};

void AddPreview(SphereSelectWindow& window, const UI& ui) {
    const RectTransform& content = *window.content;
    window.imageSphereBG = Picture(content, "Glow", ShapeSprite(UIShape::Glow), {{}, Vec2(440)},
                                   Theme::highlight.WithAlpha(0.6f));
    window.imageSphere = Add<RawImage>(content, "Sphere", {{}, Vec2(320)});
    // Shows the same texture as the HUD's sphere button. The studio is switched off when it is
    // built, so the search has to include inactive objects; without true it could find no camera.
    window.imageSphere->texture =
        ui.sphereRenderContainer->GetComponentInChildren<Camera>(true)->targetTexture;
    // The notice is a child of the sphere's image, so it stays centred on it and is hidden along
    // with it.
    const Image& notice = Panel(*window.imageSphere, "Locked", {{}, {240, 110}}, Theme::scrim);
    window.lockedSphereView = notice.GetGameObject();
    window.labelUnlockSphereView = Label(notice, "Text", "", {{}, {200, 100}});
    window.labelSphereName =
        Label(content, "Name", "", {{-250, -150}, {}}, {Theme::titleSize, Theme::titleFont});
}

/// The main bar lies on the inner one, whose track shows through.
void AddBars(const RectTransform& parent, const std::string& name, float y, Ref<Slider>& bar,
             Ref<Slider>& inner) {
    // The track, the inner bar and the main bar share this place and are added from the back to
    // the front. It reaches from -70 to 190, and the caption ends at -75, just left of it.
    const Place place{{60, y}, {260, 20}};
    // The name is both the text to translate and the start of the objects' names: "Speed" gives
    // "SpeedCaption", "SpeedTrack" and "SpeedInner".
    Label(parent, name + "Caption", Translate(name), {{-130, y}, {110, 30}}, caption);
    Panel(parent, name + "Track", place, Theme::sunken);
    inner = Bar(parent, name + "Inner", place, false, Theme::gold);
    bar = Bar(parent, name, place, false);
    // With its own background visible, the main bar would cover the inner one.
    bar->GetComponentInChildren<UIAngledImage>(true)->backgroundColor = Colors::clear;
}

void AddTierDetails(SphereSelectWindow& window) {
    // The details share one box, so the window can move or hide them together.
    RectTransform& details = Box(*window.content, "TierDetails", {});
    window.rectTierDetails = details;
    window.labelSphereTier = Label(details, "Tier", "", {{0, 80}, {}}, {52.0f, Theme::titleFont});
    AddBars(details, "Speed", 16.0f, window.sliderTopSpeed, window.sliderTopSpeedInner);
    AddBars(details, "Handling", -22.0f, window.sliderHandling, window.sliderHandlingInner);
    window.buttonUpgrade = IconTextButton(details, "Upgrade", Icon::ArrowUp, Translate("Upgrade"),
                                          {{0, -90}, {300, 0}}, {Style::Default, Size::Medium});
    AddPulse(*window.buttonUpgrade);
    window.upgradeLockedIcon =
        Picture(details, "Lock", IconSprite(Icon::Lock), {{-110, -144}, Vec2(24)}, Theme::textMuted)
            .GetGameObject();
    window.upgradeLockedLabel = Label(details, "Available", "", {{40, -144}, {260, 30}}, caption);
}

void AddSkins(SphereSelectWindow& window) {
    constexpr Vec2 tileSize{126.0f, 156.0f};
    RectTransform& row = Box(*window.content, "Skins", {{-140, -180}, {}});
    window.rectSkinContainer = row;
    const auto portraits = SpherePortraits();
    for (int i = 0; i < EconomyConfig::sphereTiersCount; ++i) {
        // Index 2 stands in the middle of the row, and index 0 two steps to its left. A step is
        // the tile's width plus the theme's gap.
        const Place place{{static_cast<float>(i - 2) * (tileSize.x + Theme::gap), 0.0f}, tileSize};
        Image& tile =
            Picture(row, "Skin " + std::to_string(i), ShapeSprite(UIShape::Rounded), place, Theme::raised);
        // The tile has to catch the pointer for its button to work.
        tile.raycastTarget = true;
        auto& skin = tile.GetGameObject().AddComponent<SphereSelectSkin>();
        // A tier's number is not the number of its portrait: the progression table gives the skin
        // that belongs to the tier.
        skin.sphereImage = Picture(
            tile, "Sphere", portraits[static_cast<std::size_t>(EconomyConfig::sphereProgressionSkins[i])],
            {{0, 16}, Vec2(106)});
        // Tiers count from 0 in the code and from 1 on the screen.
        skin.titleLabel = Label(tile, "Title", fmt::format("{} {}", Translate("Tier"), i + 1), {{0, -56}, {}},
                                {Theme::smallSize, Theme::titleFont});
        skin.descriptionIcon = Picture(tile, "Lock", IconSprite(Icon::Lock), {{0, 16}, Vec2(44)});
        skin.button = tile.GetGameObject().AddComponent<Button>();
        // The index is copied, because the loop's variable is gone when the click comes. The
        // window is held by reference, so it must outlive the listener.
        skin.button->OnClick.Add(&window, [&window, i] { window.OnSkinButton(i); });
        // Added in the order of the tiers, so the place in this list equals the index that the
        // click passes on.
        window.skins.push_back(skin);
    }
    // Added after the tiles, so it is drawn over them. At 134 by 164 it stands out 4 units on each
    // side of a tile.
    window.skinSelector =
        Picture(row, "Selector", ShapeSprite(UIShape::Frame), {{}, tileSize + 8.0f}, Theme::highlight)
            .GetRectTransform();

    // This button belongs to the content, not to the row, so it remains when the row is hidden.
    window.buttonSkins =
        MakeButton(Picture(*window.content, "SkinsButton", IconSprite(Icon::ArrowRight), {{}, Vec2(56)}));
    Image& badge = Picture(*window.buttonSkins, "Exclamation", IconSprite(Icon::Exclamation),
                           {{0, -50}, Vec2(32)}, Theme::gold);
    window.buttonSkinsExclamation = badge.GetGameObject().AddComponent<Exclamation>();
}

}  // namespace

void BuildOldSphereWindow(const UILayers& layers) {
    auto& window =
        Window<SphereSelectWindow>(layers.windows, "SphereSelectWindow", {580.0f, Translate("SpheresTitle")});
    layers.ui.componentMenuUI->sphereSelectWindow = window;
    AddPreview(window, layers.ui);
    AddTierDetails(window);
    AddSkins(window);
    window.buttonOk =
        TextButton(*window.content, "OK", Translate("OK"), {{360, -220}, {200, 0}}, {Style::Primary});
}

}  // namespace Brimo
