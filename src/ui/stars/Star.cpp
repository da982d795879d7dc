/*
 * Draws a star by setting the blend on its own material, and animates its arrival by shrinking it
 * from `arrivalScale` to 1. Hiding first ends an earlier arrival and resets the scale, so
 * ShowAnimated can be called again midway.
 */
#include "ui/stars/Star.h"

#include "ui/UIPublicEvents.h"

namespace Brimo {
namespace {
constexpr float arrivalScale = 5.0f;
}

void Star::Init() {
    if (!image) image = GetComponent<Image>();
    // Each star blends on a copy, or one star's amount would show on the others. The check keeps
    // repeated calls from copying again.
    if (!material) image->material = material = image->material->Copy();
}

void Star::ShowAnimated(float duration, float delay) {
    Hide();
    showSequence = Tween::FromTo(this, TweenClock::Unscaled, arrivalScale, 1.0f, duration,
                                 [this](float scale) { SetScale(scale); });
    showSequence.SetEase(Ease::OutSine).SetDelay(delay).OnStart([this] {
        SetHiddenAmount(0.0f);
        UIPublicEvents::FireUIStarAppeared();
    });
}

void Star::StopShowSequence() {
    showSequence.Kill();
    SetScale(1.0f);
}

void Star::SetHiddenAmount(float amount) {
    Init();
    material->SetFloat("_Interpolation", 1.0f - amount);
    image->material = material;
    // The shared looks replace the star's own material at exactly 0 or 1; between them the blend
    // is needed.
    if (amount == 0.0f && fullLook) image->material = fullLook;
    if (amount == 1.0f && emptyLook) image->material = emptyLook;
}

void Star::SetLook(float hiddenAmount, float fill) {
    StopShowSequence();
    GetGameObject().SetActive(true);
    SetHiddenAmount(hiddenAmount);
    image->fillAmount = fill;
}

}  // namespace Brimo
