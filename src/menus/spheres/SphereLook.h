#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "ui/UIPublicEvents.h"

namespace Brimo {

/// What the views of a sphere have in common.
namespace SphereLook {

/// How full the bar for a speed or handling of 0..1 is. It is never quite empty.
constexpr float BarValue(float factor) {
    return 0.07f + 0.93f * factor;
}

inline constexpr float revealStepSeconds = 0.15f;

/// Appends the moment of unlocking: the picture vanishes, and springs back in its own colours.
inline Tween AppendReveal(Tween sequence, Image& picture) {
    Transform& transform = picture.GetTransform();
    return sequence
        .Append(Tween::Scale(transform, TweenClock::Unscaled, Vec3(0.0f), revealStepSeconds)
                    .SetEase(Ease::InSine))
        .AppendCallback([image = Ref<Image>(picture)] {
            image->color = Colors::white;
            UIPublicEvents::FireUISphereUnlocked();
        })
        .Append(Tween::Scale(transform, TweenClock::Unscaled, Vec3(1.0f), revealStepSeconds)
                    .SetEase(Ease::OutBack));
}

}  // namespace SphereLook

}  // namespace Brimo
