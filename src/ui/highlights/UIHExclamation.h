/*
 * Switches an image's alpha between 0 and 1 in an endless sequence, holding each for 0.6 seconds,
 * and `Reset` leaves the image visible whichever phase it was in.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "ui/highlights/UIHighlightAnimation.h"

namespace Brimo {

/// Blinks an image.
class UIHExclamation : public UIHighlightAnimation {
public:
    /// Unset: the one on its own object.
    Ref<Image> image;
    float delay = 0.0f;

private:
    void Init() override {
        if (!image) image = GetComponent<Image>();
        animationSequence.SetDelay(delay).SetLoops(Tween::forever);
        for (const float alpha : {0.0f, 1.0f}) {
            // The alpha is captured by value, as the callbacks run after the loop has ended.
            animationSequence.AppendCallback([this, alpha] { image->color.a = alpha; }).AppendInterval(0.6f);
        }
    }
    void Reset() override { image->color.a = 1.0f; }
};

}  // namespace Brimo
