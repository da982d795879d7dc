/*
 * Looks up where a moving deck is at a given moment, and which course point lies closest to a
 * position.
 */
#include "pilot/Course.h"

namespace Brimo::Pilot {

OrientedPoint Deck::PoseAt(float time) const {
    const int last = static_cast<int>(poses.size()) - 1;
    // Times outside the samples hold the first or last pose; with enough poses, 0.25 s blends
    // poses 2 and 3 equally.
    const float sample = Math::Clamp(time / sampleInterval, 0.0f, static_cast<float>(last));
    const int index = static_cast<int>(sample);
    return OrientedPoint::Lerp(poses[index], poses[std::min(index + 1, last)],
                               sample - static_cast<float>(index));
}

int Course::Nearest(Vec3 position) const {
    const auto distance = [&](const Point& point) { return Math::SqrLength(point.position - position); };
    return static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
}

}  // namespace Brimo::Pilot
