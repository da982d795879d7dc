#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace Brimo {

/// Where a dragging pointer was at its latest new positions, to tell how fast it went when it is let go. A
/// mouse or a screen reports some 60 to 250 times a second, whatever the frame rate, so a frame may see no
/// new position, or the movement of two reports in a short time; taken over several reports, the speed holds.
class PointerTrail {
public:
    /// The pointer going from one point to another, in screen pixels, in so many seconds.
    struct Stretch {
        Vec2 from;
        Vec2 to;
        double seconds = 0.0;
    };

    /// Seconds of the latest positions over which the speed is taken.
    static constexpr double span = 0.08;
    /// Seconds without a new position after which a pointer that is let go was held still: a mouse or a
    /// screen reports more often than this while it moves.
    static constexpr double stillness = 0.04;

    /// Forgets the way so far: the pointer begins anew at `point`. Times are in seconds.
    void Restart(double time, Vec2 point);
    /// Notes where the pointer is in a frame; only a new position counts.
    void Follow(double time, Vec2 point);
    /// The pointer's way over the latest `span` of its new positions; none if it stood still for more than
    /// `stillness` before `lastSeen` (the time of the latest frame that still saw it), or never moved.
    std::optional<Stretch> LatestStretch(double lastSeen) const;

private:
    struct Sample {
        double time = 0.0;
        Vec2 point;
    };

    /// Enough for a span at some 400 new positions a second; beyond, the span is shorter.
    static constexpr int capacity = 32;

    /// So many new positions before the newest.
    const Sample& Back(int steps) const { return samples[(newest - steps + capacity) % capacity]; }

    std::array<Sample, capacity> samples{};
    int newest = 0;
    int count = 0;
};

}  // namespace Brimo
