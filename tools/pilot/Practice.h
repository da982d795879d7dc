#pragma once

#include "pilot/Circuit.h"

namespace Brimo::Pilot {

/// The best that practice came to: a finished run, or else the one that got farthest.
struct Practised {
    Outcome outcome;
    std::vector<Adjustment> adjustments;  ///< With these, `Circuit::MakePlan` gives the plan of that run.
    int attempts = 0;
};

inline constexpr int defaultAttempts = 150;

/// Drives until a run finishes. After each failure it tries other speeds, sides and waits before the place.
Practised Practise(const Circuit& circuit, int spawnpoint = 0, int mostAttempts = defaultAttempts);

}  // namespace Brimo::Pilot
