/*
 * Assembles scale pulses from shared pieces: `BeginPulses` records the target and its resting
 * scale and opens the sequence, then `AppendPulse` adds the beats. Button and text highlights
 * loop; the one for removing ads beats twice and stops itself.
 */
#include "ui/highlights/UIHPulse.h"

#include "engine/canvas/Text.h"
#include "ui/UIPublicEvents.h"
#include "ui/items/UIButton.h"

namespace Brimo {

void UIHPulse::BeginPulses(Transform& pulsed, float delay) {
    target = pulsed;
    initialScale = pulsed.GetLocalScale();
    animationSequence.SetDelay(delay).AppendCallback([this] { SetValue(0.0f); }).AppendInterval(0.2f);
}

void UIHPulse::AppendPulse(float duration) {
    const auto setValue = [this](float value) { SetValue(value); };
    // The value falls from 1 to 0, so a beat starts at full strength and eases back.
    animationSequence.Append(
        Tween::FromTo(this, TweenClock::Unscaled, 1.0f, 0.0f, duration, setValue).SetEase(Ease::OutCubic));
}

void UIHPulse::PulseForever(Transform& pulsed, float delay) {
    BeginPulses(pulsed, delay);
    AppendPulse(0.5f);
    // One round lasts 0.2 + 0.5 + 0.1 = 0.8 seconds, apart from the delay.
    animationSequence.AppendInterval(0.1f).SetLoops(Tween::forever);
}

void UIHButton::Init() {
    PulseForever(button->GetTransform(), 0.0f);
}

void UIHText::Init() {
    PulseForever(text->GetTransform(), delay);
}

void UIHButtonRemoveAds::Init() {
    BeginPulses(*buttonRect, delay);
    for (int pulse = 0; pulse < 2; ++pulse) {
        animationSequence.AppendCallback(UIPublicEvents::FireUIButtonHighlight);
        AppendPulse(0.3333f);
    }
    animationSequence.OnComplete([this] { Stop(); });
}

}  // namespace Brimo
