#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Brimo {

/// One value as a function of another: straight lines between keys, and level beyond the outer ones.
struct ResponseCurve {
    std::vector<Vec2> keys;  ///< Input and output, by rising input. Without any, the curve is 0.

    float Evaluate(float input) const {
        if (keys.empty()) return 0.0f;
        const auto after = std::ranges::find_if(keys, [=](Vec2 key) { return key.x > input; });
        if (after == keys.begin()) return after->y;
        if (after == keys.end()) return keys.back().y;
        const Vec2 before = *std::prev(after);
        return Math::Lerp(before.y, after->y, Math::InverseLerp(before.x, after->x, input));
    }
};

}  // namespace Brimo
