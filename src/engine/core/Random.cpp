/*
 * Draws every number from Next, which advances a 64-bit counter and mixes it; the other methods
 * shape that output into ranges and points. Each draw moves the state, so adding or reordering
 * calls changes the series that follows.
 */
#include "engine/core/Random.h"

namespace Brimo {

Random& Random::Shared() {
    static constinit Random shared;
    return shared;
}

Random& Random::Cosmetic() {
    static constinit Random cosmetic;
    return cosmetic;
}

std::uint64_t Random::Next() {
    // A counter put through a 64-bit mixing function.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // A float holds 24 significant bits, so the largest result is 1 - 2^-24 and nothing rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Math::pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even y spreads points evenly.
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Math::pi);
    const float radius = std::sqrt(1.0f - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace Brimo
