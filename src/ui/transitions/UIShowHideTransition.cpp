/*
 * Moves one value towards 0 or 1, with a single tween at a time. Every step goes through the
 * virtual SetTransitionValue, where the derived kinds add their look and the base switches the
 * object on or off.
 */
#include "ui/transitions/UIShowHideTransition.h"

namespace Brimo {
namespace {
/// Active, but not yet to be seen.
constexpr float barelyShown = 0.0001f;
}  // namespace

void UIShowHideTransition::Show() {
    // Makes the object active already during the delay, while it can hardly be seen.
    if (transitionValue < barelyShown) SetTransitionValue(barelyShown);
    TweenTo(1.0f, showDuration)
        .SetEase(showEase)
        .SetDelay(showDelay)
        .OnStart([this] { OnShowStarted.Raise(); })
        .OnComplete([this] { OnShowFinished.Raise(); });
}

void UIShowHideTransition::Hide() {
    TweenTo(0.0f, hideDuration)
        .SetEase(hideEase)
        .OnStart([this] { OnHideStarted.Raise(); })
        .OnComplete([this] { OnHideFinished.Raise(); });
}

void UIShowHideTransition::SetInstantly(bool isShown) {
    tween.Kill();
    SetTransitionValue(isShown ? 1.0f : 0.0f);
}

void UIShowHideTransition::SetTransitionValue(float value) {
    GetGameObject().SetActive(value > 0.0f);
    transitionValue = value;
}

Tween UIShowHideTransition::TweenTo(float value, float fullDuration) {
    tween.Kill();
    // Scaled by the way that is left, so turning back midway keeps the pace: hiding from 0.4 with
    // a full duration of 0.1 takes 0.04 seconds.
    const float duration = std::abs(value - transitionValue) * fullDuration;
    return tween = Tween::FromTo(this, TweenClock::Unscaled, transitionValue, value, duration,
                                 [this](float v) { SetTransitionValue(v); });
}

}  // namespace Brimo
