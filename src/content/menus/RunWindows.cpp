/*
 * Builds the pause, settings, time limit and skip windows, and ties them to the HUD and the menu.
 * Pause and settings share the volume rows, and the two skip offers share their picture, question
 * and buttons. Buttons at a window's foot are placed by slot numbers. The HUD has to be built
 * first, because several windows are stored in it, and the menu component must already be set.
 */
#include "content/menus/RunContent.h"
#include "content/menus/UITemplate.h"
#include "content/ui/UIArt.h"
#include "content/ui/UiKit.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/finish/LevelFinishWindowNew.h"
#include "menus/hud/GameUI.h"
#include "menus/hud/RunTimeExceededWindow.h"
#include "menus/settings/PauseScreen.h"
#include "menus/settings/SettingsWindow.h"
#include "menus/skip/NextPointWindow.h"
#include "menus/skip/StartNextPointWindow.h"

namespace Brimo {
namespace {

using namespace UiKit;

constexpr float buttonsY = -140.0f;
constexpr float buttonWidth = 290.0f;
constexpr TextLook heading{Theme::headingSize, Theme::titleFont};
constexpr TextLook explanation{.color = Theme::textMuted, .wraps = true};

/// The place of a button in the row at a window's foot; 0 is the middle.
Place ButtonSlot(float slot) {
    // Slots are 290 and two gaps apart. An odd number of buttons takes whole slots, such as -1, 0
    // and 1, and an even number takes halves, such as -0.5 and 0.5.
    return {{slot * (buttonWidth + 2.0f * Theme::gap), buttonsY}, {buttonWidth, 0}};
}

// `name` is at once the text to translate and the base of the object names. `mute` and `slider`
// are the window's own references, which are filled in here.
void AddVolumeRow(const Component& content, const std::string& name, Icon icon, float y, Ref<UIButton>& mute,
                  Ref<Slider>& slider) {
    Label(content, name + "Label", Translate(name), {{-280, y}, {150, 40}},
          {.size = 30.0f, .font = Theme::titleFont, .alignment = TextAlignment::Right});
    UIAngledImage& plate = Panel(content, "Mute" + name, {{-140, y}, {84, 56}});
    Picture(plate, "Icon", IconSprite(icon), {{}, Vec2(36.0f)});
    mute = MakeButton(plate);
    slider = Bar(content, name, {{130, y}, {400, 44}}, true);
    // The lower end comes from `SoundVolumesScreen` and is not written as a number here, so the
    // slider keeps to the limit that class sets.
    slider->SetRange(SoundVolumesScreen::minValue, 1.0f);
}

// Works on the base that the pause and settings windows have in common, so both get the same rows,
// 90 apart and above the buttons at -140.
void AddVolumes(SoundVolumesScreen& window) {
    AddVolumeRow(*window.content, "Sound", Icon::Sound, 85.0f, window.buttonSound, window.sliderSound);
    AddVolumeRow(*window.content, "Music", Icon::Music, -5.0f, window.buttonMusic, window.sliderMusic);
}

PauseScreen& BuildPause(const UILayers& layers) {
    auto& window = Window<PauseScreen>(layers.windows, "PauseScreen", {.title = ""});
    const RectTransform& content = *window.content;
    AddVolumes(window);
    // Three buttons in whole slots, with Resume alone as primary.
    window.buttonQuit = IconTextButton(content, "Map", Icon::Map, Translate("Map"), ButtonSlot(-1));
    window.buttonRestart =
        IconTextButton(content, "Restart", Icon::Restart, Translate("Restart"), ButtonSlot(0));
    window.buttonResume =
        IconTextButton(content, "Resume", Icon::Play, Translate("Resume"), ButtonSlot(1), {Style::Primary});
    return window;
}

SettingsWindow& BuildSettings(const UILayers& layers) {
    auto& window = Window<SettingsWindow>(layers.windows, "SettingsWindow", {.title = Translate("Settings")});
    const RectTransform& content = *window.content;
    AddVolumes(window);
    // Four buttons share this foot, in slots -1.5 to 1.5. They are not made in their order on the
    // screen.
    window.feedbackButton =
        IconTextButton(content, "Feedback", Icon::Mail, Translate("Feedback"), ButtonSlot(-0.5f));
    window.reviewButton =
        IconTextButton(content, "Review", Icon::Heart, Translate("Rate us"), ButtonSlot(0.5f));
    // The menu has nothing to show for it.
    window.aboutUsButton =
        IconTextButton(content, "AboutUs", Icon::Info, Translate("About us"), ButtonSlot(1.5f));
    // The button exists and keeps its slot, but is out of sight from the start.
    StartHidden(*window.aboutUsButton);

    UIButton& reset = TextButton(content, "ResetProgression", "Reset", ButtonSlot(-1.5f));
    reset.AddListener({&window, &SettingsWindow::OnResetProgressionButton});
    // The window keeps the button's object and not the button, so the click is bound above, while
    // the button is at hand.
    window.resetProgressionButton = reset.GetGameObject();
    return window;
}

RunTimeExceededWindow& BuildTimeLimit(const UILayers& layers) {
    // With no close button and no closing by a click outside, OK is the way on.
    auto& window = Window<RunTimeExceededWindow>(
        layers.windows, "RunTimeExceededWindow",
        {.title = Translate("Time is up"), .hasCloseButton = false, .closeWithClickOutside = false});
    const RectTransform& content = *window.content;
    Picture(content, "Clock", IconSprite(Icon::Clock), {{0, 90}, Vec2(110.0f)}, Theme::gold);
    Label(content, "Text",
          Translate("A run may last ten minutes at most.\nTake a breath and try again from the start."),
          {{0, -30}, {800, 90}}, explanation);
    window.buttonOk = TextButton(content, "OK", Translate("OK"), ButtonSlot(0), {Style::Primary});
    return window;
}

/// A sphere that leaps a gap in the track, to a flag.
void DrawSkip(const Component& content) {
    const RectTransform& picture = Box(content, "Picture", {{0, 60}, {}});
    // Each piece is 170 wide, so they end at x = -85 and 85 and leave a gap of 170. The sphere, 60
    // high with its middle at 38, has its lowest point at 8, on the track's upper edge.
    for (const float x : {-170.0f, 170.0f}) Panel(picture, "Track", {{x, 0}, {170, 16}}, Theme::line);
    Picture(picture, "Sphere", IconSprite(Icon::Sphere), {{-170, 38}, Vec2(60.0f)});
    Picture(picture, "Flag", IconSprite(Icon::Flag), {{182, 40}, Vec2(68.0f)}, Theme::accent);
    // Nine dots along a parabola that peaks over the gap. The first is at (-108, 48) and 9 wide,
    // the middle one at (0, 80) and 13 wide, the last at (108, 48) and 17 wide, so they grow
    // towards the flag.
    for (int i = -4; i <= 4; ++i) {
        const auto t = static_cast<float>(i);
        Picture(picture, "Leap", ShapeSprite(UIShape::Circle),
                {{27.0f * t, 80.0f - 2.0f * t * t}, Vec2(13.0f + t)}, Theme::gold);
    }
}

/// Gives the label that says what the skip costs.
Text& FillSkipOffer(SkipOfferWindow& window, const std::string& question, const std::string& price, Icon icon,
                    const std::string& accept) {
    // The question, price and accept texts are translated in here, so callers pass them
    // untranslated. The window's title is the caller's own matter and has to be translated there.
    const RectTransform& content = *window.content;
    DrawSkip(content);
    Label(content, "Question", Translate(question), {{0, 4}, {900, 44}}, heading);
    window.buttonCancel = TextButton(content, "Cancel", Translate("No, thanks"), ButtonSlot(-0.5f));
    window.buttonGoNext =
        IconTextButton(content, "GoNext", icon, Translate(accept), ButtonSlot(0.5f), {Style::Primary});
    return Label(content, "Price", Translate(price), {{0, -46}, {900, 44}}, explanation);
}

NextPointWindow& BuildNextPoint(const UILayers& layers) {
    auto& window = Window<NextPointWindow>(layers.windows, "NextPointWindow",
                                           {.title = "", .closeWithClickOutside = false});
    // The price is blank for now, so its label is kept for the text to be set later.
    window.priceLabel =
        FillSkipOffer(window, "Stuck? Skip to the next respawn point.", "", Icon::Skip, "Skip");
    return window;
}

StartNextPointWindow& BuildStartNextPoint(const UILayers& layers) {
    auto& window = Window<StartNextPointWindow>(layers.windows, "StartNextPointWindow",
                                                {.title = Translate("Head start")});
    // The price is a fixed sentence here, so the returned label is not needed.
    FillSkipOffer(window, "Start from the first respawn point.", "Watch a short video to skip for free.",
                  Icon::Video, "Watch");
    return window;
}

}  // namespace

void BuildRunInterface(const UILayers& layers) {
    GameUI& hud = BuildHud(layers);
    // The pause, skip and finish windows belong to the HUD; the time limit goes to the UI itself.
    hud.pauseScreen = BuildPause(layers);
    hud.nextPointWindow = BuildNextPoint(layers);
    hud.levelFinishWindowNew = BuildFinishWindow(layers);
    layers.ui.componentGameUI = hud;
    layers.ui.runTimeExceededWindow = BuildTimeLimit(layers);
    // These two are opened from the map, so they are stored in the menu and not in the HUD.
    layers.ui.componentMenuUI->settingsWindow = BuildSettings(layers);
    layers.ui.componentMenuUI->startNextPointWindow = BuildStartNextPoint(layers);
}

}  // namespace Brimo
