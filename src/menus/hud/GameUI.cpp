/*
 * Connects the buttons and windows of the running game to the events of GameUI, and passes the
 * state of the run on to the stats display. OnEnable makes the connections, OnSessionStart
 * prepares the stats for a level, and SetRunTime and SetRunCheckpointsState then keep them up to
 * date. The short labels go through ShowNotification, which reuses one text and one tween.
 */
#include "menus/hud/GameUI.h"

#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "foundation/text/I18NStaticString.h"
#include "level/LevelSettings.h"
#include "menus/Funnel.h"
#include "menus/hud/GameStatsDisplay.h"
#include "menus/settings/PauseScreen.h"
#include "menus/skip/NextPointWindow.h"

namespace Brimo {
namespace {

constexpr float notificationSeconds = 0.6f;
constexpr float notificationFadeStart = 0.3f;
constexpr float notificationFadeSeconds = 0.25f;
constexpr float notificationStartScale = 0.25f;
constexpr Vec2 notificationStart{0.0f, 150.0f};
constexpr Vec2 notificationEnd{0.0f, 200.0f};

/// Calls the handlers that the event has now.
template <class... Args>
Callback<Args...> HandlersOf(GameUI* hud, const Event<Args...>& event) {
    // An event without listeners gives an empty callback, not one that raises nothing.
    if (!event.HasListeners()) return {};
    return {hud, [event](Args... args) { event.Raise(args...); }};
}

}  // namespace

void GameUI::OnEnable() {
    pauseButton->AddListener({this, &GameUI::DoPause});
    respawnButton->AddListener({this, &GameUI::DoRespawn});
    // The handlers are copied at this moment, so one added to an event later is not called from
    // these windows until the next enable.
    pauseScreen->SetListeners(HandlersOf(this, OnResume), HandlersOf(this, OnQuit),
                              HandlersOf(this, OnRestart), HandlersOf(this, OnSoundVolumeChanged),
                              HandlersOf(this, OnMusicVolumeChanged));
    // Shares OnResume with the pause screen, so its handlers must suit both windows.
    nextPointWindow->SetListener(HandlersOf(this, OnGo2NextSpawnAction), HandlersOf(this, OnResume));
}

void GameUI::OnDisable() {
    // When the scene ends, these may have gone first.
    if (pauseButton) pauseButton->RemoveListener({this, &GameUI::DoPause});
    if (respawnButton) respawnButton->RemoveListener({this, &GameUI::DoRespawn});
    if (pauseScreen) pauseScreen->ResetListeners();
}

void GameUI::OnSessionStart(const LevelSettings& levelDefinition, const std::vector<bool>& checkpointsState) {
    gameStatsDisplay->SetTimeIntervals(levelDefinition.starTime);
    gameStatsDisplay->SetupCheckpointsDisplay(checkpointsState);
    // Comes after the limits, because setting the time counts the stars from them.
    gameStatsDisplay->SetTime(0);
}

void GameUI::SetRunTime(int time) {
    gameStatsDisplay->SetTime(time);
}

void GameUI::SetRunCheckpointsState(const std::vector<bool>& checkpointsState) {
    gameStatsDisplay->SetRunCheckpointsState(checkpointsState);
}

void GameUI::SetIngameControlsVisible(bool visible) {
    pauseButton->SetVisible(visible, false);
    respawnButton->SetVisible(visible, false);
    gameStatsDisplay->SetVisible(visible, false);
}

void GameUI::ShowPauseScreen(const LevelSettings& levelDefinition, float soundVolume, float musicVolume,
                             bool instant) {
    pauseScreen->Show(instant);
    pauseScreen->SetDetails(levelDefinition, soundVolume, musicVolume);
}

void GameUI::ShowNextPointWindow(const LevelSettings& levelDefinition, bool instant) {
    nextPointWindow->Show(instant);
    nextPointWindow->SetDetails(levelDefinition);
    // Logged on each call, so showing the window twice counts as two impressions.
    Funnel::LogAdOffer("save_inside", "impression");
}

void GameUI::ShowCheckpointLabel(int checkpointNumber) {
    ShowNotification(Strings::Fill(I18NStaticString::KeyNum(), {std::to_string(checkpointNumber)}));
}

void GameUI::ShowSpawnpointLabel(bool arrivedBySkip) {
    ShowNotification(arrivedBySkip ? I18NStaticString::ChuansongSucc() : I18NStaticString::CheckPoint());
}

void GameUI::ShowFinishLabel() {
    ShowNotification(I18NStaticString::FinishStr());
}

void GameUI::ShowNotification(std::string text) {
    const Ref<Text> label = labelInGameNotification;
    label->text = std::move(text);
    label->GetGameObject().SetActive(true);
    label->SetEnabled(true);

    // t runs evenly from 0 to 1, and the easing is done in here. At 0.5 the label is at height 175
    // and about 0.78 of its full size, and the fade is about to begin. The fade is complete after
    // 0.55 of the 0.6 seconds.
    const auto showAt = [label](float t) {
        const float fade =
            Math::Clamp01((t * notificationSeconds - notificationFadeStart) / notificationFadeSeconds);
        RectTransform& rect = label->GetRectTransform();
        rect.SetAnchoredPosition(Math::Lerp(notificationStart, notificationEnd, t));
        rect.SetLocalScale(Vec3(Math::Lerp(notificationStartScale, 1.0f, Evaluate(Ease::OutSine, t))));
        label->color.a = 1.0f - Evaluate(Ease::OutSine, fade);
    };
    // Puts the label in its starting pose at once, since a finished notification leaves it faded
    // out at the end position.
    showAt(0.0f);
    // An earlier notification still under way would go on moving the same label, and its
    // completion would switch off the new text.
    notification.Kill();
    notification = Tween::Progress(label, TweenClock::Unscaled, notificationSeconds, showAt)
                       .SetEase(Ease::Linear)
                       .OnComplete([label] { label->SetEnabled(false); });
}

}  // namespace Brimo
