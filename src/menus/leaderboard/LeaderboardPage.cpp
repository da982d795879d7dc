#include "menus/leaderboard/LeaderboardPage.h"

#include <algorithm>
#include <iterator>

#include "economy/backend/BackendConfig.h"
#include "economy/backend/BackendRecords.h"
#include "engine/core/Math.h"

namespace Brimo {

namespace {

/// The best player of a small field is still in the top percent.
constexpr float leaderPercent = 0.01f;

/// Whether a run could have taken the row's time. The server takes no other, but another server may send any.
bool IsPossible(const LeaderboardEntry& row) {
    return row.Time > 0 && row.Time <= BackendConfig::longestRaceTime;
}

float TopPercent(int position, int raceCount) {
    if (position == 1 && raceCount < 100) return leaderPercent;
    if (position < 1 || raceCount < 1) return -1.0f;
    return static_cast<float>(position) / static_cast<float>(raceCount) * 100.0f;
}

int PositionAt(int percent, int raceCount) {
    const int position =
        Math::RoundToInt(static_cast<float>(raceCount) * static_cast<float>(percent) / 100.0f);
    return position == 0 ? 1 : position;
}

template <class Row>
int LastIndexOf(const std::vector<Row>& rows, int Row::*member, int position) {
    int index = static_cast<int>(rows.size()) - 1;
    while (index >= 0 && rows[index].*member != position) --index;
    return index;
}

/// The row at `position` with as many neighbours above as below, or more from one side when the other runs
/// out.
std::vector<LeaderboardListEntry> RowsAround(const std::vector<LeaderboardEntry>& races, int position) {
    const int target = LastIndexOf(races, &LeaderboardEntry::Position, position);
    if (target < 0) return {};
    const int available = static_cast<int>(races.size());
    const int count = std::min(available, LeaderboardUIData::maxRows);
    const int first = std::clamp(target - LeaderboardUIData::maxRows / 2, 0, available - count);

    std::vector<LeaderboardListEntry> rows;
    for (int i = first; i < first + count; ++i)
        rows.push_back({races[i].RaceId, races[i].Position, races[i].PlayerName, races[i].Time});
    return rows;
}

}  // namespace

LeaderboardUIData MakeLeaderboardPage(const ResponseContentGetLeaderboardData& response, int playerBestTime) {
    LeaderboardUIData page;
    page.totalPlayers = std::max(response.RaceCount, 0);
    page.selectedPercent = response.PositionAsPercent;
    if (page.selectedPercent == LeaderboardUIData::aroundPlayer && response.UserPosition == -1)
        page.selectedPercent = 0;
    if (playerBestTime > 0) page.userPercent = TopPercent(response.UserPosition, response.RaceCount);

    const bool isAtPercent = page.selectedPercent >= 0;
    const int target =
        isAtPercent ? PositionAt(page.selectedPercent, response.RaceCount) : response.UserPosition;
    std::vector<LeaderboardEntry> races;
    std::ranges::copy_if(response.Races, std::back_inserter(races), IsPossible);
    page.listEntries = RowsAround(races, target);
    page.listUserIndex =
        LastIndexOf(page.listEntries, &LeaderboardListEntry::position, response.UserPosition);
    page.listSelectedIndex = LastIndexOf(page.listEntries, &LeaderboardListEntry::position, target);
    if (isAtPercent) page.listSelectedPercentIndex = page.listSelectedIndex;
    return page;
}

}  // namespace Brimo
