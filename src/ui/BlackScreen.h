#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"

namespace Brimo {

/// The full-screen image that hides a change of state. A completion runs two frames after its fade has
/// ended, so that the last frame of the fade has been shown; a new fade cancels that of a running one.
class BlackScreen : public Component {
public:
    void FadeIn(float fadeTime, Callback<> onComplete) { Fade(1.0f, fadeTime, std::move(onComplete)); }
    void FadeOut(float fadeTime, Callback<> onComplete) { Fade(0.0f, fadeTime, std::move(onComplete)); }
    void SetFaded() { Fade(1.0f, 0.0f, nullptr); }

private:
    void OnWake() override { blackScreen = GetComponent<Image>(); }
    void Fade(float alpha, float duration, Callback<> onComplete);
    Routine CallInTwoFrames(Callback<> action);

    Ref<Image> blackScreen;
    Tween tweenFadeBlackScreen;
};

}  // namespace Brimo
