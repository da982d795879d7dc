#include "pilot/Crossing.h"

#include "engine/physics/Physics.h"

namespace Brimo::Pilot {
namespace {

constexpr float longestWait = 25.0f;
constexpr float startInterval = 0.1f;
constexpr float acceleration = 14.0f;
/// A moment whose risk is this close to the least is worth taking, to save the wait.
constexpr float acceptedRisk = 0.25f;

/// How far a point is outside a deck, seen from above; negative inside.
float Outside(const Deck& deck, const OrientedPoint& pose, Vec3 point) {
    const Vec3 local = pose.InverseTransformPoint({point.x, pose.position.y, point.z});
    return std::max(std::abs(local.x) - deck.halfSize.x, std::abs(local.z) - deck.halfSize.y);
}

}  // namespace

Crossing::Crossing(const Deck& from, const Deck& to, float earliest) : from(&from), to(&to), start(earliest) {
    std::vector<std::pair<Crossing, float>> options;
    for (; start < earliest + longestWait; start += startInterval) {
        const float distance =
            Math::Length(Flat(to.PoseAt(start + 0.7f).position - from.PoseAt(start + 0.7f).position));
        // A smooth step is hardest at its ends, with six times its length over its duration squared.
        duration = std::sqrt(6.0f * std::max(distance, 1.0f) / acceleration);
        options.emplace_back(*this, Risk());
    }
    const float least = std::ranges::min(options, {}, &std::pair<Crossing, float>::second).second;
    *this = std::ranges::find_if(options, [&](const auto& option) {
                return option.second <= least + acceptedRisk;
            })->first;
}

Vec3 Crossing::PositionAt(float time) const {
    return Math::Lerp(from->PoseAt(time).position, to->PoseAt(time).position,
                      Math::SmoothStep(0.0f, 1.0f, (time - start) / duration));
}

float Crossing::Risk() const {
    constexpr float step = 0.02f;
    /// A sphere whose centre is this near an edge is not safely on the deck.
    constexpr float rim = 0.3f;
    float unsafeLength = 0.0f;
    float fallTime = 0.0f;
    float height = 0.0f;
    std::optional<float> climb;
    for (float time = start; time <= EndTime(); time += step) {
        const Vec3 position = PositionAt(time);
        const OrientedPoint near = from->PoseAt(time);
        const OrientedPoint far = to->PoseAt(time);
        const float offNear = Outside(*from, near, position);
        const float offFar = Outside(*to, far, position);
        if (std::min(offNear, offFar) > -rim)
            unsafeLength += Math::Length(Flat(PositionAt(time + step) - position));
        if (offNear <= 0.0f || time == start) {
            height = near.position.y;
        } else {
            fallTime += step;
            height += Physics::Gravity().y * fallTime * step;
        }
        if (!climb && offFar <= sphereRadius / 2.0f) climb = far.position.y - height;
    }
    return unsafeLength + (climb > 0.0f ? 8.0f : -0.5f) * climb.value_or(0.0f);
}

}  // namespace Brimo::Pilot
