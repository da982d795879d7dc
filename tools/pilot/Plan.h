#pragma once

#include <span>

#include "pilot/Course.h"

namespace Brimo::Pilot {

/// How a course is to be driven: a line within the track, a speed for each point and the places to stop.
class Plan {
public:
    struct Stop {
        int at = 0;
        float wait = 0.0f;
        const Course::Ferry* ferry = nullptr;
    };

    struct Landing {
        int at = 0;
        float seconds = 0.0f;
    };

    /// The course must outlive it. Later adjustments override earlier ones, and all override the hints.
    Plan(const Course& course, float topSpeed, std::span<const Adjustment> adjustments);

    const Course& GetCourse() const { return course; }
    /// In course order.
    const std::vector<Stop>& Stops() const { return stops; }

    // Indices are clamped. Directions and speeds are level.
    Vec3 PositionAt(int index) const { return line[Math::Clamp(index, 0, course.Last())]; }
    Vec3 DirectionAt(int index) const;
    /// Points into the turn; its length is one over the radius.
    Vec3 BendAt(int index) const;
    float SpeedAt(int index) const { return speeds[Math::Clamp(index, 0, course.Last())]; }

    /// Where a sphere comes down that flies along the course from `place` (in points); nothing if it misses.
    std::optional<Landing> Fly(float place, float height, float speed, float rise) const;

private:
    void LayLine();
    void ChooseSpeeds();
    float SlopeAt(int index) const;
    float SpeedLimitAt(int index) const;
    float BrakingAt(int index) const;
    bool TakesOff(int index, float speed) const;
    /// The fastest take-off, up to `limit`, that ends well.
    float TakeOffSpeed(int index, float limit) const;

    const Course& course;
    float topSpeed;
    std::vector<Adjustment> adjustments;
    std::vector<Vec3> line;
    std::vector<float> speeds;
    std::vector<Stop> stops;
};

}  // namespace Brimo::Pilot
