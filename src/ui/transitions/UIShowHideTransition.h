#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"

namespace Brimo {

/// Shows and hides its object by tweening one value between 0 (inactive) and 1. Each kind turns the value
/// into a look. Durations are for the whole way, and run in real time.
class UIShowHideTransition : public Component {
public:
    float showDelay = 0.0f;
    float showDuration = 0.1f;
    Ease showEase = Ease::Linear;
    float hideDuration = 0.1f;
    Ease hideEase = Ease::Linear;

    Event<> OnShowStarted;
    Event<> OnShowFinished;
    Event<> OnHideStarted;
    Event<> OnHideFinished;

    virtual void Show();
    virtual void Hide();
    /// Jumps to either end, dropping a running tween and raising no event.
    void SetInstantly(bool isShown);
    virtual void SetTransitionValue(float value);

    float TransitionValue() const { return transitionValue; }
    RectTransform& rectTransform() const { return RectTransform::Of(*this); }

private:
    Tween TweenTo(float value, float fullDuration);

    Tween tween;
    float transitionValue = 1.0f;
};

}  // namespace Brimo
