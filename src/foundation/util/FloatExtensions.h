/*
 * Rounds floats and vectors to a number of decimals; the vector forms work axis by axis through
 * the float one, and all three overloads can be called unqualified inside Brimo.
 */
#pragma once

#include "engine/core/Math.h"

namespace Brimo {

namespace FloatExtensions {
/// Rounds in double precision, halves to even.
inline float Round_(float number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // For 0.125 and 2 decimals, 12.5 rounds to the even 12 and gives 0.12.
    return static_cast<float>(std::nearbyint(number * scale) / scale);
}
}  // namespace FloatExtensions

namespace Vector2Extensions {
inline Vec2 Round_(Vec2 vector, int decimals) {
    return {FloatExtensions::Round_(vector.x, decimals), FloatExtensions::Round_(vector.y, decimals)};
}
}  // namespace Vector2Extensions

namespace Vector3Extensions {
inline Vec3 Round_(Vec3 vector, int decimals) {
    return {Vector2Extensions::Round_(Vec2(vector), decimals), FloatExtensions::Round_(vector.z, decimals)};
}
}  // namespace Vector3Extensions

using FloatExtensions::Round_;
using Vector2Extensions::Round_;
using Vector3Extensions::Round_;

}  // namespace Brimo
