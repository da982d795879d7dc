/*
 * Draws a debug menu for trying out sphere sounds, environments, music and mixer snapshots. OnGui
 * shows one of three views, chosen by two flags: the set menu, the sound information, or the two
 * small buttons that open them. Choosing a sphere set writes its loops into soundInfoString, which
 * appears for a while over the running game and stays readable in the information view. The sound
 * controllers are looked up in the scene at each press, so none is held between presses, and
 * without one the request is dropped.
 */
#include "debug/overlays/SphereSoundHolderSwitchingUI.h"

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Screen.h"
#include "sound/EnvironmentSoundsHolder.h"
#include "sound/SoundController.h"
#include "sound/SphereSoundsHolder.h"

namespace Brimo {

namespace {

constexpr double descriptionSeconds = 10.0;
constexpr int setsPerColumn = 9;

Rect WholeScreen() {
    return {0.0f, 0.0f, Screen::Size().x, Screen::Size().y};
}

std::string NameOf(const std::shared_ptr<Asset>& asset) {
    if (!asset) return "none";
    // An asset without a name goes by the last part of its path: "Sounds/Wood" gives "Wood". With
    // no slash, rfind returns npos, and adding 1 wraps it to 0, so the whole path is kept.
    return asset->name.empty() ? asset->resourcePath.substr(asset->resourcePath.rfind('/') + 1) : asset->name;
}

}  // namespace

void SphereSoundHolderSwitchingUI::OnStart() {
    for (const auto& holder : sphereSoundHolders) {
        if (holder) Log::Info(NameOf(holder));
    }
}

bool SphereSoundHolderSwitchingUI::Button(float x, float y, float width, std::string_view text) const {
    // One unit is a hundredth of the screen's height, across as well as down, so buttons keep
    // their shape on a wide screen.
    const auto uiUnit = static_cast<float>(Screen::Height() / 100);
    // The comparisons give 0 or 1, which puts the origin at the near or the far edge. At a height
    // of 1000, an x of -10 starts 100 pixels left of the right edge.
    const Vec2 origin = Screen::Size() * Vec2(x < 0.0f, y < 0.0f);
    return Gui::Button({origin.x + x * uiUnit, origin.y + y * uiUnit, width * uiUnit, 10.0f * uiUnit}, text);
}

void SphereSoundHolderSwitchingUI::OnGui() {
    Gui::Styles& skin = Gui::Skin();
    // Set at each call, so the text follows a change of the screen's height.
    skin.button.fontSize = skin.label.fontSize = skin.box.fontSize =
        static_cast<float>(Screen::Height() / 30);
    skin.label.alignment = TextAlignment::Top;
    if (Time::Now() < switchedBallSoundsTimestamp) Gui::Label(WholeScreen(), soundInfoString);

    if (isOpen) {
        DrawSphereSoundSwitchingMenu();
    } else if (soundInfo) {
        ShowSoundInfo();
    } else {
        // Reached only while both flags are false, so storing an unpressed button's false changes
        // nothing.
        isOpen = Button(-10, 0, 10, "SS");
        soundInfo = Button(-20, 0, 10, "i");
    }
}

void SphereSoundHolderSwitchingUI::DrawSphereSoundSwitchingMenu() {
    Gui::Box(WholeScreen());
    if (Button(-10, 0, 10, "X")) isOpen = false;
    for (int i = 0; i < std::ssize(sphereSoundHolders); ++i) {
        const auto& holder = sphereSoundHolders[i];
        // Nine rows of 11 units fit into the height of 100. Entry 10 goes to the second column,
        // second row: x = 44, y = 12.
        if (holder && Button(i / setsPerColumn * 43 + 1, i % setsPerColumn * 11 + 1, 42, NameOf(holder)))
            ChangeSphereSound(holder);
    }
    for (int i = 0; i < std::ssize(environmentSoundHolders); ++i) {
        // The first button stands 31 units above the bottom and later ones stack upwards.
        if (Button(-10, -31 - i * 11, 10, std::to_string(i + 1)))
            ChangeEnvironmentSound(environmentSoundHolders[i]);
    }
}

void SphereSoundHolderSwitchingUI::ShowSoundInfo() {
    Gui::Box(WholeScreen(), soundInfoString);
    if (Button(-10, 0, 10, "X")) soundInfo = false;
    if (Button(-42, -10, 42, "Mute Music")) MuteMusic();
    if (Button(-85, -10, 42, "Jump Music")) JumpMusicToNextStartPoint();
    for (int i = 0; i < std::ssize(testingSnapshots); ++i) {
        if (Button(-42, -31 - i * 11, 42, NameOf(testingSnapshots[i])))
            testingSnapshots[i]->TransitionTo(0.0f);
    }
}

void SphereSoundHolderSwitchingUI::ChangeSphereSound(const std::shared_ptr<SphereSoundsHolder>& holder) {
    // A press at time 42 shows the description until 52.
    switchedBallSoundsTimestamp = Time::Now() + descriptionSeconds;
    isOpen = false;
    soundInfoString =
        fmt::format("Accelerate loop: {}\n Engine loop:{}\n Rolling loop:{}", NameOf(holder->AccelerateLoop),
                    NameOf(holder->EngineLoop), NameOf(holder->RollingLoop));
    if (const auto sound = Scene::FindComponent<SphereSoundController>()) sound->LoadSphereSounds(holder);
}

void SphereSoundHolderSwitchingUI::ChangeEnvironmentSound(
    const std::shared_ptr<EnvironmentSoundsHolder>& holder) {
    isOpen = false;
    if (const auto sound = Scene::FindComponent<SoundController>()) sound->ChangeEnvironment(holder);
}

void SphereSoundHolderSwitchingUI::MuteMusic() {
    if (const auto sound = Scene::FindComponent<SoundController>()) sound->MuteMusic();
}

void SphereSoundHolderSwitchingUI::JumpMusicToNextStartPoint() {
    if (const auto sound = Scene::FindComponent<SoundController>())
        sound->gameMusicSetPredefinedRandomStartTime(false);
}

}  // namespace Brimo
