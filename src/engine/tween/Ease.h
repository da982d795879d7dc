#pragma once

namespace Brimo {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far the Back eases swing out unless told otherwise: a tenth of the way.
inline constexpr float defaultOvershoot = 1.70158f;

/// Maps progress 0..1 to a value that is exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t, float overshoot = defaultOvershoot);

}  // namespace Brimo
