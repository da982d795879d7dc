/*
 * Assembles the whole user interface as one template, "Prefabs/UI". BuildUI first makes the UI
 * component with its camera and canvas, then three layers that fill the screen, and passes these
 * to the builders of the individual screens and windows. The order of calls is also the order of
 * drawing, from the HUDs at the bottom to the covers at the top. RegisterMenuContent registers the
 * art and content that those builders load, so it must have run before the template is
 * instantiated.
 */
#include "content/menus/UITemplate.h"

#include "content/map/MapContent.h"
#include "content/menus/AccountWindows.h"
#include "content/menus/HelpArt.h"
#include "content/menus/HelpWindows.h"
#include "content/menus/LeaderboardWindows.h"
#include "content/menus/RunContent.h"
#include "content/menus/ShopArt.h"
#include "content/menus/ShopWindows.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "foundation/Layers.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "ui/BlackScreen.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {
namespace {

using namespace UiKit;

/// Over the map's camera and the game's, under the splash screen's.
constexpr float uiCameraDepth = 50.0f;

Image& AddSheet(const Component& parent, std::string name, Color color) {
    Image& sheet = Fill(parent, std::move(name)).GetGameObject().AddComponent<Image>();
    sheet.color = color;
    return sheet;
}

// A clear image with a button on it catches taps without being seen, and so keeps them from what
// lies below. It starts inactive, or it would block input from the outset.
Overlay& AddOverlay(const Component& parent, std::string name) {
    GameObject& object = AddSheet(parent, std::move(name), Colors::clear).GetGameObject();
    object.AddComponent<Button>();
    object.SetActive(false);
    return object.AddComponent<Overlay>();
}

void BuildMainCanvas(UI& ui) {
    GameObject& root = ui.GetGameObject();
    ui.eventSystem = root.AddChild("EventSystem").AddComponent<EventSystem>();

    ui.mainUICamera = root.AddChild("UI Camera").AddComponent<Camera>();
    // Nothing is cleared, so the picture of the cameras below stays visible wherever the interface
    // is empty.
    ui.mainUICamera->clearFlags = ClearFlags::Nothing;
    ui.mainUICamera->cullingMask = Layers::UI_ONLY;
    ui.mainUICamera->depth = uiCameraDepth;
    ui.mainUICamera->orthographic = true;
    ui.mainUICamera->usesAtmosphere = false;

    ui.canvasMain = root.AddChild<RectTransform>("Canvas").AddComponent<Canvas>();
    ui.canvasMain->renderMode = RenderMode::Camera;
    ui.canvasMain->worldCamera = ui.mainUICamera;
    // Fitting is left until the canvas has its render mode and camera.
    ui.canvasMain->Fit();
}

/// What lies over everything else, to block input or to hide a change of state.
void BuildCovers(UI& ui) {
    const Canvas& canvas = *ui.canvasMain;
    ui.overlay = AddOverlay(canvas, "Overlay");
    ui.lockScreenImage = AddSheet(canvas, "LockScreen", Colors::black.WithAlpha(0.45f)).GetGameObject();
    ui.loadingDots = Loading(canvas, "LoadingDots", {{}, {0, 70}}, true).GetGameObject();
    // Called once the lock sheet and the dots are both assigned, to start with the screen
    // unlocked.
    ui.SetScreenLocked(false);

    // Added after the lock sheet and so above it. The loading text follows, because it would be
    // hidden if the black sheet came later.
    ui.blackScreen =
        AddSheet(canvas, "BlackScreen", Colors::black).GetGameObject().AddComponent<BlackScreen>();
    const TextLook look{Theme::headingSize, Theme::titleFont, Theme::textMuted};
    ui.loadingText = Label(canvas, "LoadingText", Translate("Loading..."), {}, look).GetGameObject();
    ui.loadingText->SetActive(false);
}

void BuildUI(GameObject& root) {
    // The UI camera's mask leaves out everything but the interface, so the tree has to be on this
    // layer to be drawn.
    root.SetLayer(Layers::UI);
    UI& ui = root.AddComponent<UI>();
    BuildMainCanvas(ui);
    ui.componentMenuUI = root.AddChild("MenuUI").AddComponent<MenuUI>();
    ui.componentMenuUI->UI = ui;

    const Canvas& canvas = *ui.canvasMain;
    // The entries are evaluated from left to right, which fixes the stacking: menu HUD, run HUD,
    // then windows.
    const UILayers layers{ui, Fill(canvas, "MenuHud"), Fill(canvas, "RunHud"), Fill(canvas, "Windows")};
    // The underlay becomes the first child of the window layer, so it lies beneath every window
    // but over both HUDs, and stops taps from reaching them.
    root.AddComponent<UIWindowManager>().underlay = AddOverlay(layers.windows, "Underlay");

    BuildMapScreen(ui);
    BuildMenuHud(layers);
    BuildLevelWindows(layers);
    BuildSphereWindow(layers);
    BuildOldSphereWindow(layers);

    BuildRunInterface(layers);

    // What opens over other windows: leaderboards, shortages, the shop, the account and conflicts.
    BuildLeaderboardWindows(layers);
    BuildShopWindows(layers);
    BuildHelpWindows(layers);
    BuildAccountWindows(layers);

    // Must stay last: the covers are children of the canvas like the three layers, and lie over
    // these just because they are added after them.
    BuildCovers(ui);
}

}  // namespace

// BuildUI is merely registered here. The sprites it needs are loaded by path when it runs, by
// which time the calls above have made the paths known.
void RegisterMenuContent() {
    UiKit::Register();
    RegisterHelpArt();
    RegisterShopArt();
    RegisterMapContent();
    Resources::AddTemplate("Prefabs/UI", BuildUI);
}

}  // namespace Brimo
