#pragma once

#include "ui/highlights/UIHighlightAnimation.h"

namespace Brimo {

class RectTransform;
class Text;
class UIButton;

/// The base of the highlights that make their target jump to `scaleTo` and shrink back.
class UIHPulse : public UIHighlightAnimation {
public:
    Vec3 scaleTo{1.0f};

protected:
    /// Takes the target's present scale for its resting one, and appends the rest before the first pulse.
    void BeginPulses(Transform& pulsed, float delay);
    void AppendPulse(float duration);
    void PulseForever(Transform& pulsed, float delay);

private:
    void Reset() override { SetValue(0.0f); }
    void SetValue(float value) { target->SetLocalScale(Math::Lerp(initialScale, scaleTo, value)); }

    Ref<Transform> target;
    Vec3 initialScale{1.0f};
};

class UIHButton : public UIHPulse {
public:
    Ref<UIButton> button;

private:
    void Init() override;
};

class UIHText : public UIHPulse {
public:
    Ref<Text> text;
    float delay = 0.0f;

private:
    void Init() override;
};

/// Two pulses, each with a sound.
class UIHButtonRemoveAds : public UIHPulse {
public:
    Ref<RectTransform> buttonRect;
    float delay = 0.0f;

private:
    void Init() override;
};

}  // namespace Brimo
