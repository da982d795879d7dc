
/*
 * Builds what stands round the map in the menu: the player's name, the counters, the flying coins,
 * the sphere button and the buttons along the bottom. BuildMenuHud runs the steps, and they pass
 * their results on through the fields of UI and MenuUI. The coin burst aims at the counter made
 * just before it. The sphere button also sets up a small studio whose camera films into a texture,
 * and the old sphere window later takes its picture from there, so the HUD has to be built before
 * that window.
 */
#include "content/map/MapContent.h"
#include "content/menus/UITemplate.h"
#include "content/ui/UiKit.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Layers.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/CurrencyParticles.h"
#include "ui/highlights/UIHExclamation.h"
#include "ui/highlights/UIHPulse.h"
#include "ui/widgets/PlayerSphereDisplay.h"
#include "ui/widgets/PlayerStatsDisplay.h"

namespace Brimo {
namespace {

using namespace UiKit;

constexpr float margin = Theme::screenMargin;
// Shared by the name plate, the counters and the offers, so that they have the same height.
constexpr float barHeight = 52.0f;
constexpr ButtonLook roundMap{Style::Default, Size::Medium};

/// It fades, and waits for the menu to show it.
template <class T>
T& Fading(T& item) {
    // The item is handed back, so that the call can be wrapped round the expression that creates
    // it.
    AddFade(item);
    StartHidden(item);
    return item;
}

/// A camera of its own films the player's sphere, far from everything else.
std::shared_ptr<Texture> BuildSphereStudio(UI& ui) {
    // The studio stands 200 units below the UI's origin and starts switched off. Its camera
    // renders nothing until the container is activated, and the container is kept in the UI for
    // that.
    GameObject& studio = ui.GetGameObject().AddChild("SphereRender");
    studio.SetLayer(Layers::UI3D);
    studio.GetTransform().SetLocalPosition({0.0f, -200.0f, 0.0f});
    studio.SetActive(false);
    ui.sphereRenderContainer = studio;

    auto& camera = studio.AddChild("Camera").AddComponent<Camera>();
    // About 3.2 units from the middle of the studio. With a field of view of 20 degrees the
    // picture is some 1.1 units high there, and the far plane at 10 lies well behind it.
    camera.GetTransform().SetLocalPosition({1.6f, 1.0f, -2.6f});
    // LookAt takes a position in the world, so the studio must already have been moved to its
    // place.
    camera.GetTransform().LookAt(studio.GetTransform().GetPosition());
    camera.fieldOfView = 20.0f;
    camera.farClipPlane = 10.0f;
    camera.clearFlags = ClearFlags::SolidColor;
    // The alpha is zero, so that the disc behind the picture shows through round the sphere.
    camera.backgroundColor = Theme::raised.WithAlpha(0.0f);
    camera.cullingMask = Layers::MaskOf(Layers::UI3D);
    camera.usesAtmosphere = false;
    // Square, like the images that show it: 112 units wide in the HUD and 320 in the old sphere
    // window.
    camera.targetTexture = std::make_shared<RenderTexture>(256, 256);

    ui.sphereRenderLight = studio.AddChild("Light").AddComponent<Light>();
    ui.sphereRenderLight->GetTransform().SetLocalEulerAngles({40.0f, -5.0f, 0.0f});
    ui.sphereRenderLight->shadows = LightShadows::None;
    // The light takes the camera's mask, so it shines on the studio's layer and leaves the rest of
    // the game as it is.
    ui.sphereRenderLight->cullingMask = camera.cullingMask;
    return camera.targetTexture;
}

void BuildSphereButton(const UILayers& layers) {
    // The plate comes first and the disc after it, so the disc lies over the plate's end. The
    // button belongs to the whole display, and the plate shows its response.
    auto& display = Fading(Add<PlayerSphereDisplay>(
        layers.menuHud, "SphereButton", {{margin, margin - 6.0f}, {250, 124}, Anchor::bottomLeft}));
    layers.ui.playerSphereDisplay = display;
    UIAngledImage& plate = Panel(display, "Plate", {{40, -18}, {170, barHeight + 10.0f}}, Theme::scrim);
    Label(plate, "Caption", Translate("Tier"), {{6, 0}, {64, 40}},
          {Theme::bodySize, Theme::titleFont, Theme::textMuted});
    display.labelLevel = Label(plate, "Tier", "1", {{54, 0}, {}}, {Theme::titleSize, Theme::titleFont});

    const Image& disc =
        Picture(display, "Disc", ShapeSprite(UIShape::Circle), {{}, Vec2(124), Anchor::left}, Theme::raised);
    Picture(disc, "Ring", ShapeSprite(UIShape::ThinRing), {{}, Vec2(126)}, Theme::highlight);
    // Added before the sphere's image, so that it lies under the sphere. The UI keeps its object,
    // as it does with the studio.
    layers.ui.sphereRenderShadow =
        Picture(disc, "Shadow", ShapeSprite(UIShape::Glow), {{0, -44}, {90, 24}}, Theme::shadow)
            .GetGameObject();
    // This call also fills sphereRenderContainer and sphereRenderLight in the UI, not just the
    // texture here.
    Add<RawImage>(disc, "Sphere", {{}, Vec2(112)}).texture = BuildSphereStudio(layers.ui);

    Image& badge = Picture(disc, "Exclamation", IconSprite(Icon::Exclamation),
                           {{}, Vec2(36), Anchor::topRight}, Theme::gold);
    display.exclamation = badge.GetGameObject().AddComponent<Exclamation>();
    badge.GetGameObject().AddComponent<UIHExclamation>();
    display.button = display.GetGameObject().AddComponent<Button>();
    display.button->targetGraphic = plate;
}

void BuildPlayerName(const UILayers& layers) {
    // The name stands on a plate beside the badge. The button covers both, and the badge shows its
    // response.
    auto& display = Fading(Add<PlayerStatsDisplay>(layers.menuHud, "PlayerButton",
                                                   {{margin, -margin}, {200, barHeight}, Anchor::topLeft}));
    layers.ui.playerStatsDisplay = display;
    UIAngledImage& badge = Panel(display, "Badge", {{}, {80, barHeight}, Anchor::left}, Theme::highlight);
    Picture(badge, "Icon", IconSprite(Icon::User), {{}, Vec2(34)});
    UIAngledImage& plate = Panel(display, "Plate", {{66, 0}, {200, barHeight}, Anchor::left}, Theme::scrim);
    display.nameBackground = plate.GetRectTransform();

    // The field only shows the name: with no graphic that catches the pointer, it is never edited.
    display.nameInputField = Fill(plate, "Field").GetGameObject().AddComponent<InputField>();
    display.nameInputField->textComponent =
        Label(*display.nameInputField, "Name", "", {}, {22.0f, Theme::numberFont});
    display.button = display.GetGameObject().AddComponent<Button>();
    display.button->targetGraphic = badge;
}

// Builds a counter at the top right, with an icon, a value and a plate behind them. The distance
// from the screen's right edge is given by right, and Counter can be any component that has a
// valueField.
template <class Counter>
Counter& AddCounter(const UILayers& layers, std::string name, Icon icon, Color iconColor, float right,
                    float width) {
    auto& counter = Fading(Add<Counter>(layers.menuHud, std::move(name),
                                        {{-right, -margin}, {width, barHeight}, Anchor::topRight}));
    const Image& plate = Panel(counter, "Plate", {{}, {width, barHeight}}, Theme::scrim);
    Picture(plate, "Icon", IconSprite(icon), {{20, 0}, Vec2(38), Anchor::left}, iconColor);
    // The label is 84 narrower than the plate and moved 22 to the right. Whatever the width, that
    // leaves 64 units on the left for the icon and 20 on the right.
    counter.valueField =
        Label(plate, "Value", "0", {{22, 0}, {width - 84.0f, barHeight}}, {30.0f, Theme::numberFont});
    return counter;
}

void BuildCounters(const UILayers& layers) {
    UI& ui = layers.ui;
    // The counter is moved in by 66 units, and the shop button is set 66 back out, into the space
    // this leaves at the screen's edge.
    ui.coinsDisplay =
        AddCounter<CurrencyDisplay>(layers, "Coins", Icon::Coin, Colors::white, margin + 66.0f, 190.0f);
    // The button is a child of the counter, so it fades and hides together with it.
    ui.buttonShop = IconButton(*ui.coinsDisplay, "Shop", Icon::Plus, {{66, 0}, {80, 0}, Anchor::right},
                               {Style::Primary, Size::Medium});
    // The coin counter takes up the range from 66 to 66 + 190 = 256 past the margin, so starting
    // at 260 leaves 4 units between the two.
    ui.nextSpawnCoinDisplay = AddCounter<NextSpawnCoinsDisplay>(layers, "SkipItems", Icon::Skip,
                                                                Theme::highlight, margin + 260.0f, 130.0f);
}

/// Coins that fly from the middle of the screen into the counter.
void BuildCoinBurst(const UILayers& layers) {
    // The burst takes the whole HUD as its source and the coin counter as its target, so
    // BuildCounters must have run by now.
    auto& burst = Add<CurrencyParticles>(layers.menuHud, "CoinParticles", {});
    layers.ui.coinParticles = burst;
    burst.source = layers.menuHud;
    burst.target = layers.ui.coinsDisplay->rectTransform();
    StartHidden(burst);

    const std::shared_ptr<Sprite> coin = IconSprite(Icon::Coin);
    // The material gets the whole texture that the icon is part of, so the offset and the scale
    // below narrow it down to the coin. An icon from (0.25, 0.5) to (0.5, 0.75) gives an offset of
    // (0.25, 0.5) and a scale of (0.25, 0.25).
    const auto material = Material::Create(Shaders::sprite, Colors::white, coin->texture);
    const Rect uv = coin->UvRect();
    material->SetTextureOffset("_MainTex", uv.Min());
    material->SetTextureScale("_MainTex", uv.Max() - uv.Min());

    // In the units of the interface's camera, to which the screen is 10 high.
    auto& particles = burst.GetGameObject().AddComponent<ParticleSystem>();
    particles.SetSharedMaterial(material);
    particles.sortingOrder = 1;
    // Nothing plays until the system is started by a call, and then it plays once.
    particles.playOnAwake = particles.loop = false;
    // The coins keep moving when the game's time is slowed or stopped.
    particles.useUnscaledTime = true;
    particles.simulationSpace = Space::World;
    // 0.4 seconds at 40 a second make about 16 coins.
    particles.duration = 0.4f;
    particles.rate = 40.0f;
    // On a screen 10 units high, a coin takes up 5 to 7 percent of the height.
    particles.startSize = {0.5f, 0.7f};
    particles.startSpeed = {1.0f, 3.0f};
    // Pulls the coins up and to the right, towards the counter.
    particles.acceleration = {26.0f, 20.0f, 0.0f};
}

void BuildButtons(const UILayers& layers) {
    UI& ui = layers.ui;
    // Slots count from the right-hand corner, 92 units apart, so slot 2 stands 184 units left of
    // slot 0.
    const auto corner = [&](const char* name, Icon icon, float slot) -> UIButton& {
        return Fading(IconButton(layers.menuHud, name, icon,
                                 {{-margin - slot * 92.0f, margin}, {96, 0}, Anchor::bottomRight}, roundMap));
    };
    ui.buttonSettings = corner("SettingsButton", Icon::Settings, 0.0f);
    ui.buttonHelp = corner("HelpButton", Icon::Help, 1.0f);
    ui.recommandButton = corner("MoreGames", Icon::Grid, 2.0f);
    // The dot is a child of its button, so it fades along with it.
    ui.redDot = Picture(*ui.recommandButton, "RedDot", ShapeSprite(UIShape::Circle),
                        {{}, Vec2(18), Anchor::topRight}, Theme::warning)
                    .GetGameObject();

    // Their words are labels, so both languages have the same pictures.
    MenuUI& menu = *ui.componentMenuUI;
    menu.removeadsImg_CN = menu.removeadsImg_EN = IconSprite(Icon::NoAds);
    menu.restoreImg_CN = menu.restoreImg_EN = IconSprite(Icon::Restart);
    // Makes a plate with an icon and a text and turns it into a button. The icon has no sprite at
    // first; the sprites for it stand in the menu's fields set above. It is handed out through the
    // last parameter, because the return value is the button.
    const auto offer = [&](const char* name, const std::string& text, float y,
                           Ref<Image>& icon) -> UIButton& {
        UIAngledImage& plate =
            Panel(layers.menuHud, name, {{0, y}, {230, barHeight}, Anchor::bottom}, Theme::scrim);
        icon = Picture(plate, "Icon", nullptr, {{24, 0}, Vec2(34), Anchor::left}, Theme::gold);
        Label(plate, "Text", text, {{20, 0}, {140, barHeight}}, {22.0f, Theme::titleFont});
        return Fading(MakeButton(plate));
    };
    // The plates stand at 20 and 84 and are 52 high, which leaves 12 units between them.
    menu.buttonRemoveAds = offer("RemoveAds", Translate("Remove ads"), 20.0f, menu.removeadsImg);
    menu.buttonRestorePurchases = offer("Restore", Translate("Restore"), 84.0f, menu.restoreImg);
    auto& pulse = menu.buttonRemoveAds->GetGameObject().AddComponent<UIHButtonRemoveAds>();
    pulse.buttonRect = menu.buttonRemoveAds->rectTransform();
    // At its largest the button is 62.4 units high instead of 52, which still fits into the gap
    // below the next one.
    pulse.scaleTo = {1.2f, 1.2f, 1.0f};
}

}  // namespace

// BuildCounters has to come before BuildCoinBurst, which reads the coin counter from the UI. Later
// parts are drawn over earlier ones where they overlap.
void BuildMenuHud(const UILayers& layers) {
    BuildPlayerName(layers);
    BuildCounters(layers);
    BuildCoinBurst(layers);
    BuildSphereButton(layers);
    BuildButtons(layers);
}

}  // namespace Brimo
