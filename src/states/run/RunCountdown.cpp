/*
 * Plays the numbers and "GO!" as steps of one tween sequence, each step setting the label's text
 * and then easing its transition. A pause holds that sequence, and a resume sets it going again
 * through a second, delayed tween, so whatever holds or ends the countdown has to kill both.
 */
#include "states/run/RunCountdown.h"

#include "menus/hud/GameStartCountdown.h"
#include "services/KelvorUtils.h"
#include "ui/UIPublicEvents.h"

namespace Brimo {
namespace {
constexpr int longCount = 3;
constexpr float stepSeconds = 0.7f;
constexpr float resumeDelay = 0.2f;
/// Set by the player's first countdown. The level details offer the skip item only from then on.
constexpr const char* hasPlayedKey = "first_show_help";
}  // namespace

void RunCountdown::Start(GameStartCountdown& newLabel, Length length, Callback<> onGo, Callback<> onOver) {
    Stop();
    label = newLabel;
    label->GetGameObject().SetActive(true);
    label->SetTransition(0.0f);

    countdownSequence = Tween::Sequence(this, TweenClock::Scaled);
    // Long gives 3, 2, 1 and "GO!", four steps of 0.7 s or 2.8 s; Short gives 1 and "GO!", 1.4 s.
    for (int number = length == Length::Long ? longCount : 1; number > 0; --number)
        AppendStep([this, number] { ShowNumber(number); });
    AppendStep([this, onGo] {
        onGo();
        label->SetText("GO!");
        UIPublicEvents::FireUIStarCountGo();
    });
    countdownSequence.OnComplete([this, onOver] {
        // The label is hidden first, so that a countdown started from onOver keeps its own label
        // showing.
        Stop();
        onOver();
    });
}

void RunCountdown::AppendStep(std::function<void()> begin) {
    Tween rise =
        Tween::Progress(this, TweenClock::Scaled, stepSeconds, [this](float t) { label->SetTransition(t); });
    countdownSequence.AppendCallback(std::move(begin)).Append(rise.SetEase(Ease::InSine));
}

void RunCountdown::ShowNumber(int number) const {
    label->SetText(std::to_string(number));
    UIPublicEvents::FireUIStarCountNo();
    // Only a long countdown shows a 3, so a short one leaves the key alone.
    if (number == longCount && KelvorUtils::GetPlayerPrefsIntByKey(hasPlayedKey) == 0)
        KelvorUtils::SavePlayerPrefsIntByKeyValue(hasPlayedKey, 1);
}

void RunCountdown::Stop() {
    delayedPlay.Kill();
    countdownSequence.Kill();
    if (!label) return;
    label->SetTransition(0.0f);
    label->GetGameObject().SetActive(false);
}

void RunCountdown::Pause() {
    delayedPlay.Kill();
    countdownSequence.Pause();
}

void RunCountdown::Resume() {
    delayedPlay.Kill();
    // Unscaled, so the delay passes even while game time stands still.
    delayedPlay =
        Tween::DelayedCall(this, TweenClock::Unscaled, resumeDelay, [this] { countdownSequence.Play(); });
}

}  // namespace Brimo
