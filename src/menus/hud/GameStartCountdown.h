#pragma once

#include "engine/canvas/Text.h"

namespace Brimo {

/// The label that counts a run in.
class GameStartCountdown : public Component {
public:
    void SetText(std::string text) { label->text = std::move(text); }

    /// Over one step, 0 to 1, the label appears, rises and doubles in size, and fades.
    void SetTransition(float value) {
        RectTransform& rect = label->GetRectTransform();
        rect.SetAnchoredPosition({0.0f, Math::Lerp(startHeight, endHeight, value)});
        rect.SetLocalScale({1.0f + value, 1.0f + value, 1.0f});
        label->color.a = Math::Clamp01(std::min(value / fadeInShare, (1.0f - value) / fadeOutShare));
    }

private:
    static constexpr float startHeight = 150.0f;
    static constexpr float endHeight = 200.0f;
    static constexpr float fadeInShare = 0.05f;
    static constexpr float fadeOutShare = 0.1f;

    void OnWake() override { label = GetComponent<Text>(); }

    Ref<Text> label;
};

}  // namespace Brimo
