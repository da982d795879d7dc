/*
 * Fades the screen image from whatever alpha it has now, so a fade that replaces another goes on
 * without a jump.
 */
#include "ui/BlackScreen.h"

namespace Brimo {

void BlackScreen::Fade(float alpha, float duration, Callback<> onComplete) {
    tweenFadeBlackScreen.Kill();
    // Set before the fade starts: a darkening screen blocks input at once, and a clearing one lets
    // it through while still visible.
    blackScreen->raycastTarget = alpha != 0.0f;
    const auto setAlpha = [this](float value) { blackScreen->color.a = value; };
    const auto finish = [=, this] {
        setAlpha(alpha);
        blackScreen->SetEnabled(alpha != 0.0f);
        if (onComplete) StartRoutine(CallInTwoFrames(onComplete));
    };
    if (duration == 0.0f) return finish();
    blackScreen->SetEnabled(true);
    tweenFadeBlackScreen =
        Tween::FromTo(this, TweenClock::Unscaled, blackScreen->color.a, alpha, duration, setAlpha)
            .SetEase(Ease::Linear)
            .OnComplete(finish);
}

Routine BlackScreen::CallInTwoFrames(Callback<> action) {
    co_await Wait::Frames(2);
    action();
}

}  // namespace Brimo
