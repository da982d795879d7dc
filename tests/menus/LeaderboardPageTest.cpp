/*
 * Checks how a server's reply of race rows becomes the page that a leaderboard shows: which rows
 * it takes, which is selected, which is the player's, and the player's top percent. Reply builds
 * an unbroken run of rows from position 1, and MakeLeaderboardPage turns it into a page together
 * with the player's best time. No game has to run for this.
 */
#include "menus/leaderboard/LeaderboardPage.h"

#include <gtest/gtest.h>

#include "economy/backend/BackendRecords.h"
#include "menus/leaderboard/LeaderboardPercent.h"

namespace Brimo {
namespace {

/// With the first `rows` positions.
ResponseContentGetLeaderboardData Reply(int raceCount, int rows, int percent, int userPosition) {
    ResponseContentGetLeaderboardData reply{
        .PositionAsPercent = percent, .RaceCount = raceCount, .UserPosition = userPosition};
    for (int position = 1; position <= rows; ++position)
        reply.Races.push_back({.Position = position, .Time = 9000 + position});
    return reply;
}

TEST(LeaderboardPage, IsCentredOnItsTargetAsFarAsTheRowsAllow) {
    // For position 29 of 30 there are no five rows after it, so the page slides back to 20 to 30,
    // stays eleven long, and the target sits at index 9. With 25 percent of 50 the target is 12,
    // so the page holds 7 to 17 and the player's 8 is at index 1.
    const struct {
        int raceCount, rows, percent, userPosition;
        int first, count, selected, user, percentRow;
    } cases[]{
        {4, 4, -1, 4, 1, 4, 3, 3, -1},      {30, 30, -1, 16, 11, 11, 5, 5, -1},
        {30, 30, -1, 29, 20, 11, 9, 9, -1}, {30, 30, -1, -1, 1, 11, 0, -1, 0},  // No place: the top.
        {50, 30, 25, 8, 7, 11, 5, 1, 5},                                        // 12.5 goes to the even 12.
        {100, 30, 75, 3, 0, 0, -1, -1, -1},  // The target is not in the reply.
        {5, 0, -1, 2, 0, 0, -1, -1, -1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const LeaderboardUIData page =
            MakeLeaderboardPage(Reply(each.raceCount, each.rows, each.percent, each.userPosition), 1000);
        // Ends the test on a wrong length, since the loop below would read past a shorter list.
        ASSERT_EQ(std::ssize(page.listEntries), each.count);
        for (int i = 0; i < each.count; ++i) EXPECT_EQ(page.listEntries[i].position, each.first + i);
        EXPECT_EQ(page.listSelectedIndex, each.selected);
        EXPECT_EQ(page.listUserIndex, each.user);
        EXPECT_EQ(page.listSelectedPercentIndex, each.percentRow);
    }
}

TEST(LeaderboardPage, LeavesOutWhatNoRunCouldHave) {
    ResponseContentGetLeaderboardData reply = Reply(-1, 7, 0, -1);
    // By position: 2 to 6 have times that no run lasts.
    for (const auto& [position, time] : {std::pair(2, -5), {4, 0}, {5, INT_MAX}, {6, 600'101}, {7, 600'100}})
        reply.Races.at(position - 1).Time = time;
    const LeaderboardUIData page = MakeLeaderboardPage(reply, 0);
    EXPECT_EQ(page.totalPlayers, 0);
    std::vector<int> shown;
    for (const LeaderboardListEntry& row : page.listEntries) shown.push_back(row.position);
    EXPECT_EQ(shown, (std::vector{1, 3, 7}));
    EXPECT_EQ(page.listEntries.at(2).time, 600'100) << "a finish in the frame that passes ten minutes";
}

TEST(LeaderboardPage, GivesThePlayersTopPercent) {
    // 2 of 8 gives 25 and 1 of 200 gives 0.5, but 1 of 50 gives 0.01 rather than 2. With no races
    // or no best time the result is -1, which prints as two dashes.
    const auto percentOf = [](int position, int raceCount, int bestTime = 1000) {
        return MakeLeaderboardPage(Reply(raceCount, 0, -1, position), bestTime).userPercent;
    };
    EXPECT_FLOAT_EQ(percentOf(1, 50), 0.01f);
    EXPECT_FLOAT_EQ(percentOf(1, 200), 0.5f);
    EXPECT_FLOAT_EQ(percentOf(2, 8), 25.0f);
    EXPECT_EQ(percentOf(2, 0), -1.0f);
    EXPECT_EQ(percentOf(2, 8, 0), -1.0f);
    EXPECT_EQ(LeaderboardPercent::Format(0.01f), "1<size=80%>%</size>");
    EXPECT_EQ(LeaderboardPercent::Format(-1.0f), "--");
}

}  // namespace
}  // namespace Brimo
