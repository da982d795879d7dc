/*
 * Shows an amount and counts towards a new one. The writes go through `SetValue`, which updates
 * the text, pulses the label and rebuilds the layout. For an animated change, a routine first
 * waits, then fills a tween sequence whose callbacks call `SetValue` step by step.
 */
#include "ui/currency/CurrencyDisplay.h"

#include "engine/canvas/layout/Layout.h"
#include "ui/UIPublicEvents.h"
#include "ui/currency/UICoins.h"

namespace Brimo {
namespace {
constexpr int countSteps = 8;
constexpr float stepSeconds = 0.1f;
}  // namespace

void CurrencyDisplay::SetValue(int value) {
    // Stores the new amount and compares the old one. An equal amount changes neither text nor
    // pulse, but the layout is still rebuilt.
    if (std::exchange(currentValue, value) != value) {
        valueField->text = std::to_string(value);
        tweenScale.Kill();
        tweenScale = PulseLabel(*valueField, scaleTo);
    }
    if (container) Layout::Rebuild(*container);
}

void CurrencyDisplay::SetValueAnimated(int value, float delay) {
    StopRoutine(routine);
    routine = StartRoutine(CountTo(value, delay));
}

void CurrencyDisplay::Hide(bool instant) {
    UIItem::Hide(instant);
    StopRoutine(routine);
}

Routine CurrencyDisplay::CountTo(int value, float delay) {
    co_await Wait::Frames(3);
    // Even with nothing to count, an older count must not go on to its own, outdated, amount.
    animationSeq.Kill();
    if (currentValue == value) co_return;

    // A double keeps the difference times the step from overflowing an `int`.
    const double initial = currentValue;
    animationSeq = Tween::Sequence(this, TweenClock::Unscaled).AppendInterval(delay);
    for (int step = 1; step <= countSteps; ++step) {
        // Computed from the start amount, so rounding does not accumulate and step eight lands
        // exactly on the goal. From 100 to 150 the first step gives 106.25, shown as 106.
        const int shown =
            Math::TruncateToInt(std::nearbyint(initial + (value - initial) * step / countSteps));
        animationSeq.AppendCallback([this, shown] {
            SetValue(shown);
            UIPublicEvents::FireUICoinsAdded();
        });
        animationSeq.AppendInterval(stepSeconds);
    }
}

}  // namespace Brimo
