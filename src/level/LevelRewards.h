#pragma once

namespace Brimo {

/// Coins that a level offers, or that a run has earned.
struct LevelRewards {
    int finish = 0;
    int star = 0;    ///< Offered: for each star. Earned: for all the stars gained.
    int record = 0;  ///< For a new best time.

    bool operator==(const LevelRewards&) const = default;
};

}  // namespace Brimo
