/*
 * Checks what the analytics code sends to each service and writes to the log. Events are read back
 * from the sink in the order sent, or counted by a piece of their log line. Launches on later days
 * are played by Kill, a moved clock and Load, so what is counted across them has to outlive a
 * launch.
 */
#include "ServicesTest.h"
#include "economy/DuravOdadidData.h"
#include "engine/platform/Application.h"
#include "foundation/storage/UserPrefs.h"
#include "services/KelvorUtils.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/KelvorAnalyticsManager.h"

namespace Brimo {
namespace {

using AnalyticsTest = ServicesTest;
using enum KelvorLogType;

constexpr double day = 86400.0;

TEST_F(AnalyticsTest, AnEventReachesOnlyTheServicesThatItsFlagsName) {
    KelvorAnalyticsManager& manager = *KelvorAnalyticsManager::Instance();
    manager.LogEvent(Firebase | Reyun, "x");
    manager.LogEvent(Umeng | GA, "");
    manager.LogEvent(Umeng | GA | Adjust, "a", "b");
    manager.LogEventByKelvor("Buy", "coin", "impression");
    KelvorUtils::SaveFirstLoginTime();
    // The moves add up: 1439 minutes after the first login is still within the first day and gives
    // home_new, and one more makes 1440, a full day, which gives home.
    for (const double minutes : {1439, 1}) {
        DateTime::SetNow(DateTime::Now().AddSeconds(minutes * 60));
        manager.LogEventForFirebaseWithNewer(GA, "home", "home_new");
    }
    EXPECT_THAT(sink->events, testing::ElementsAre("Umeng a b", "GA ab", "Adjust ab",
                                                   "GA Buy:coin:impression", "GA home_new", "GA home"));
}

TEST_F(AnalyticsTest, OnlyASecondDayRightAfterTheFirstIsReported) {
    // In the first case day 101 is reported and 102 no more; in the second, 103 follows 102 but
    // not the first day, so nothing is reported.
    const std::pair<std::vector<int>, int> cases[]{{{100, 100, 101, 102}, 1}, {{100, 102, 103}, 0}};
    for (const auto& [days, reports] : cases) {
        // The log runs on through both cases, so only the difference belongs to this one.
        const int before = CountLogged("event_6");
        UserPrefs::DeleteAll();
        UserPrefs::Save();
        for (const int dayOfYear : days) {
            Kill();
            DateTime::SetNow(DateTime::FromCalendar(2026, 1, 1).AddSeconds(dayOfYear * day));
            Load();
        }
        EXPECT_EQ(CountLogged("event_6") - before, reports);
    }
}

TEST_F(AnalyticsTest, ValuesAreReportedInCoarseRanges) {
    using Controller = AnalyticsController;
    for (const auto& [seconds, text] :
         {std::pair{59.5f, "59"}, {75.0f, "60"}, {4000.0f, "3900"}, {200000.0f, "172800"}}) {
        EXPECT_EQ(
            Controller::FormatFloatForRangeWithIncrementFloored(seconds, Controller::TotalPlayTimeFormatter),
            text);
    }
    // Not always is a single leading digit kept: 45 becomes 40, but INT32_MAX, 2147483647, becomes
    // 2100000000.
    for (const auto& [value, text] : {std::pair{-3, "-3"},
                                      {10, "10"},
                                      {45, "40"},
                                      {999, "900"},
                                      {1001, "1000"},
                                      {INT32_MAX, "2100000000"}}) {
        EXPECT_EQ(Controller::FormatIntRoundToOrder(value), text);
    }
}

TEST_F(AnalyticsTest, CountersOutliveALaunchThatEndsInAPurchase) {
    const auto play = [this](int dayOfMonth) {
        DateTime::SetNow(DateTime::FromCalendar(2026, 3, dayOfMonth));
        shared->analyticsController->LogLevelStart(4, {.tier = 2}, MissionTypes::Finish, 0);
        shared->analyticsController->LogLevelStart(4, {.tier = 2}, MissionTypes::Record, 3);
        shared->analyticsController->LogRewardedAd(RewardedAdPlacement::NotEnoughCoins, ShowResult::Failed,
                                                   true);
    };
    Load();
    play(1);
    play(1);
    // The status at the pause is what the quit is laid to below: IAP, and no App Quit.
    SessionManager::SetSessionStatus(GameSessionStatus::IAP);
    Application::SetPaused(true);
    Kill();
    Load();
    play(2);
    EXPECT_EQ(CountLogged("App Quit"), 0);
    EXPECT_EQ(CountLogged("Quit Source=IAP;"), 1);
    EXPECT_EQ(CountLogged("Level=4; Mission Type=Record; Sphere=2; Stars=3; Last Unlocked Level=0; Total "
                          "Stars=0; Replay Count=3;"),
              1);
    // The second play makes 2 of each. The third comes a day and a launch later, so its day and
    // session counts start again at 1 while the total goes on to 3.
    EXPECT_EQ(CountLogged("CountDay=2; CountSession=2; CountTotal=2;"), 1);
    EXPECT_EQ(CountLogged("CountDay=1; CountSession=1; CountTotal=3;"), 1);
}

}  // namespace
}  // namespace Brimo
