#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"

namespace Brimo {

/// Eight rings that spin, fill and blink when the sphere is put back on the course.
class CirclesAnimation : public Component {
public:
    // Images with a radial fill.
    Ref<Image> circleOutterSlim0, circleOutterBig, circleOutterSlim1;
    Ref<Image> circleInnerBig1, circleInnerBig2, circleInnerBig3, circleInnerBig4;
    Ref<Image> circleInner;
    /// Seconds. Read when the component wakes.
    float duration = 1.0f;

    /// Ignored while it plays.
    void Play() {
        if (!tween.IsPlaying()) tween.Restart();
    }

private:
    void OnWake() override;

    Tween tween;
};

}  // namespace Brimo
