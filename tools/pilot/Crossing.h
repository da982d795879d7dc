#pragma once

#include "pilot/Course.h"

namespace Brimo::Pilot {

/// The way from the middle of one deck to the middle of the next, at the first moment when they meet.
class Crossing {
public:
    /// The decks must outlive it. Times are seconds since the level started.
    Crossing(const Deck& from, const Deck& to, float earliest);

    /// Where the ground under the sphere should be: on the first deck until it is time to go.
    Vec3 PositionAt(float time) const;
    float EndTime() const { return start + duration; }

private:
    /// How badly the way would go: by the gap that it spans, and above all by a kerb that it runs into.
    float Risk() const;

    const Deck* from;
    const Deck* to;
    float start;
    float duration = 1.0f;
};

}  // namespace Brimo::Pilot
