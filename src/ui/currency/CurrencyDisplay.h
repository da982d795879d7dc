#pragma once

#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// A counter that pulses when it changes, and can count to a new amount in steps.
class CurrencyDisplay : public UIItem {
public:
    Ref<Text> valueField;
    /// A layout to rebuild after every write. Optional.
    Ref<RectTransform> container;
    float scaleTo = 1.5f;

    /// -1 until the first write.
    int CurrentValue() const { return currentValue; }
    void SetValue(int value);
    void AddValue(int delta) { SetValue(currentValue + delta); }
    /// Counts there in eight steps, each with the sound of coins, from three frames and `delay` seconds on.
    void SetValueAnimated(int value, float delay);
    void Hide(bool instant) override;

private:
    Routine CountTo(int value, float delay);

    int currentValue = -1;
    Tween tweenScale;
    Tween animationSeq;
    RoutineRef routine;
};

/// The counter of skip items.
class NextSpawnCoinsDisplay : public CurrencyDisplay {};

}  // namespace Brimo
