#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brimo {

struct LeaderboardListEntry {
    std::int64_t raceID = 0;
    int position = 0;
    std::string playerName;
    int time = 0;  ///< Milliseconds.
};

/// One page of a leaderboard, ready to show. An index of -1 means no row.
struct LeaderboardUIData {
    static constexpr int aroundPlayer = -1;
    static constexpr int maxRows = 11;

    int totalPlayers = 0;
    /// The top percent that the page is centred on, or `aroundPlayer`.
    int selectedPercent = 0;
    /// -1 when the player has no place.
    float userPercent = -1.0f;
    std::vector<LeaderboardListEntry> listEntries;
    int listSelectedIndex = -1;
    int listUserIndex = -1;
    int listSelectedPercentIndex = -1;
};

}  // namespace Brimo
