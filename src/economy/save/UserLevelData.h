#pragma once

#include "engine/core/Fields.h"

namespace Brimo {

/// The player's record of one owned level.
struct UserLevelData {
    /// Taken off the stars to mark them for counting anew.
    static constexpr int invalidStarsOffset = 1000;

    int levelID = -1;
    int levelVersion = 0;  ///< The version that the time was set on; 0 after a reset.
    int stars = 0;         ///< Negative while marked.
    int bestTime = 0;      ///< Milliseconds; 0 when never finished.

    int GetBestTime() const { return bestTime; }
    bool IsValidStars() const { return stars >= 0; }
    /// The stars, marked or not.
    int GetStars() const { return IsValidStars() ? stars : stars + invalidStarsOffset; }
    UserLevelData Clone() const { return *this; }

    bool operator==(const UserLevelData&) const = default;

    void DescribeFields(Fields& fields) {
        fields("levelID", levelID);
        fields("levelVersion", levelVersion);
        fields("stars", stars);
        fields("bestTime", bestTime);
    }
};

}  // namespace Brimo
