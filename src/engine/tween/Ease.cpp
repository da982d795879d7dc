/*
 * Turns linear progress into eased progress from one set of ease-in curves. The Out and InOut
 * forms mirror and halve the In curve, so a new family needs a case in EaseIn and entries in both
 * enums, at matching places.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Brimo {
namespace {

/// In the order of `Ease`, which lists In, Out and InOut for each.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Back, Elastic, Bounce };

/// Four parabolic hops, each a quarter as high as the one before.
float Bounce(float t) {
    struct Hop {
        float end, center, depth;
    };
    constexpr Hop hops[] = {
        {1.0f, 0.0f, 1.0f}, {2.0f, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}};
    // At t = 0.5, x is 1.375 and falls in the second hop: 0.125 squared + 0.75 = 0.765625.
    const float x = t * 2.75f;
    for (const Hop& hop : hops) {
        if (x < hop.end) return (x - hop.center) * (x - hop.center) + 1.0f - hop.depth;
    }
    return 1.0f;
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1.0f - std::cos(t * Math::pi / 2.0f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // This is about 0.001 at t = 0, not 0, so Evaluate has to answer for the ends itself.
        case Family::Expo: return std::exp2(10.0f * (t - 1.0f));
        case Family::Back: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Family::Elastic:
            return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Math::pi / 0.3f);
        case Family::Bounce: return 1.0f - Bounce(1.0f - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = Math::Clamp01(t);
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) return t;
    // OutQuad has index 4: 4 / 3 picks Quad and 4 % 3 the Out form, so t = 0.25 gives 1 - 0.75 *
    // 0.75 = 0.4375.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, overshoot); };
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1.0f - in(1.0f - t);
        default: return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

}  // namespace Brimo
