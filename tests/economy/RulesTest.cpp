/*
 * Checks the rules of the economy through its public calls: prices and thresholds, rewards, the
 * run clock, sessions, purchases and sign-in names. Most cases boot the fixture's game, play or
 * buy something and compare coins and level data with exact sums. Where lasting effect matters,
 * they reboot without quitting, so a change counts only if the game had written it by itself.
 * Others make writing fail, to see that a purchase is then refused as a whole.
 */
#include <climits>

#include "economy/EconomySettings.h"
#include "economy/EconomyTest.h"
#include "economy/social/SocialManager.h"
#include "engine/platform/Files.h"
#include "support/FullDisk.h"

namespace Brimo {
namespace {

using testing::ElementsAre;

TEST(EconomyTables, ChangeAtTheirThresholds) {
    struct Row {
        int level, tier, arena, cost;
    };
    // The rows sit on both sides of the thresholds: tier 2 begins at level 7, arena 1 at level 11,
    // and tier 5 and arena 4 at level 41. From level 2 on the listed costs fit 100 + 10 * (level -
    // 2), so level 40 costs 100 + 380 = 480. Past the 48 levels there is no arena, and at INT_MAX
    // the cost stops at INT_MAX instead of overflowing.
    for (const Row row : {Row{1, 1, 0, 0},
                          {2, 1, 0, 100},
                          {6, 1, 0, 140},
                          {7, 2, 0, 150},
                          {10, 2, 0, 180},
                          {11, 2, 1, 190},
                          {15, 3, 1, 230},
                          {40, 4, 3, 480},
                          {41, 5, 4, 490},
                          {49, 5, -1, 570},
                          {INT_MAX, 5, -1, INT_MAX}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(EconomyConfig::GetSphereTierNeededForLevel(row.level), row.tier);
        EXPECT_EQ(EconomyConfig::GetArenaIndexForLevel(row.level), row.arena);
        EXPECT_EQ(EconomySettings::GetLevelCost(row.level), row.cost);
    }
    EXPECT_EQ(EconomyConfig::GetSkinIndex(DuravOdadidModels::Nova9), 3);
    EXPECT_EQ(EconomyConfig::GetSkinIndex(DuravOdadidModels::SpeedRay), -1);
    EXPECT_EQ(EconomySettings::GetSphereCost(6), 0);
    EXPECT_EQ(EconomySettings::GetCoinsForPack(-1), 0);
}

TEST_F(EconomyTest, RunsPayForFinishingNewStarsAndRecords) {
    Boot();
    EXPECT_EQ(Play(0.5, false).rewards, LevelRewards());
    EXPECT_EQ(economy->GetMissionForLevel(1), MissionTypes::Finish);
    // 1.5 s is within the 2 s limit but not the 1 s one, which makes two new stars: 2 * 250 = 500,
    // plus 50 for finishing.
    EXPECT_EQ(Play(1.5).rewards, (LevelRewards{50, 500, 0}));
    EXPECT_EQ(economy->GetMissionForLevel(1), MissionTypes::Star);
    // Only the third star is new, so 250. The time also beats 1.5 s, yet no record is paid on this
    // run.
    EXPECT_EQ(Play(0.8).rewards, (LevelRewards{50, 250, 0}));
    EXPECT_EQ(economy->GetMissionForLevel(1), MissionTypes::Record);
    EXPECT_EQ(Play(0.5).rewards, (LevelRewards{50, 0, 250}));
    EXPECT_EQ(Play(0.5).rewards, (LevelRewards{50, 0, 0})) << "an equal time is no record";
    EXPECT_EQ(Play(2.5).rewards, (LevelRewards{50, 0, 0}));
    // 550 + 300 + 300 + 50 + 50 = 1250; the run that missed checkpoints paid nothing.
    EXPECT_EQ(economy->GetCoins(), 1250);
    EXPECT_EQ(*economy->GetUserLevelData(1), (UserLevelData{1, 1, 3, 500}));
}

TEST_F(EconomyTest, TheClockStandsStillInAPause) {
    Boot();
    std::vector<bool> answers;
    const Callback<bool> note(this, [&](bool isPaused) { answers.push_back(isPaused); });
    ASSERT_EQ(economy->StartSession(1, {}), StartSessionStatus::SUCCESS);
    economy->StartRun({}, nullptr);
    RunSeconds(1);
    economy->PauseRun(true, note);
    // PauseRun does not answer within the call; the callback comes with later frames.
    EXPECT_TRUE(answers.empty());
    RunSeconds(5);
    economy->PauseRun(false, note);
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(true, false));
    // One second before the pause and one after it give 2000 ms; the 5 seconds between must not
    // count. The tolerance leaves room for whole frames.
    EXPECT_NEAR(economy->GetGameTime(), 2000, 40);
}

TEST_F(EconomyTest, RunsOutsideAnOwnedOpenLevelAreRefused) {
    Boot();
    Play(0.5);
    // The refused start must leave the open session on level 1 as it was.
    EXPECT_EQ(economy->StartSession(2, {}), StartSessionStatus::FAIL_LEVEL_LOCKED);
    EXPECT_EQ(economy->GetSessionLevelID(), 1);

    // Fails the test if it is ever called. The frames run after each use give a late call time to
    // show up.
    const Callback<const RunFinishInfo&> never([](const RunFinishInfo&) { ADD_FAILURE(); });
    economy->FinishRun(true, never);
    economy->FinishSession();
    RunFrames();
    economy->StartRun({}, [] { ADD_FAILURE(); });
    economy->FinishRun(true, never);
    RunFrames(2);

    economy->StartSession(1, {});
    economy->FinishRun(true, nullptr);
    RunFrames();
    // One run of 0.5 s pays 50 + 3 * 250 = 800, so the finish without a start added nothing.
    EXPECT_EQ(economy->GetCoins(), 800);
    EXPECT_EQ(economy->GetUserLevelData(1)->bestTime, 500) << "a run that never started sets no time";
}

TEST_F(EconomyTest, PurchasesAreChargedOnceAndStored) {
    Boot();
    std::vector<int> events;
    economy->OnCoinsUpdated.Add(this, [&](int coins) { events.push_back(coins); });
    // Tiers go into the same list as negative numbers, so the order of coin and sphere events is
    // checked too.
    economy->OnSphereAquired.Add(this, [&](int tier) { events.push_back(-tier); });
    economy->AddCoins(0);
    economy->AddCoins(1200);
    for (const int index : {-1, 0, 2, 5, INT_MAX}) EXPECT_FALSE(economy->BuySphere(index)) << index;
    for (const int level : {1, 49}) EXPECT_FALSE(economy->BuyLevel(level)) << level;
    EXPECT_FALSE(economy->SetSelectedSphereIndex(1));
    EXPECT_EQ(economy->GetLevelDetails(7).state, LevelDetails::State::locked);

    EXPECT_TRUE(economy->BuySphere(1));
    EXPECT_EQ(economy->GetLevelDetails(7).state, LevelDetails::State::availableForBuy);
    EXPECT_TRUE(economy->SetSelectedSphereIndex(1));
    EXPECT_TRUE(economy->BuyLevel(2));
    EXPECT_FALSE(economy->BuyLevel(2));
    EXPECT_FALSE(economy->BuyLevel(3));
    // AddCoins(0) raised no event. The sphere costs 1000 and brings tier 2, the level costs 100,
    // and the refused purchases left no trace.
    EXPECT_THAT(events, ElementsAre(1200, 200, -2, 100));

    engine->Quit();
    Reboot();
    EXPECT_EQ(economy->GetCoins(), 100);
    EXPECT_EQ(economy->GetLevelDetails(2).state, LevelDetails::State::availableForPlay);
    EXPECT_THAT(economy->GetUserSpheresAvailability(), ElementsAre(true, true, false, false, false));
    EXPECT_EQ(economy->GetCurrentUserSphere().model(), DuravOdadidModels::Hornet);
    EXPECT_EQ(economy->GetCurrentUserSphere().topSpeed, 0.333f);

    // 100 + INT_MAX would overflow, so the balance stops at the largest int.
    economy->AddCoins(INT_MAX);
    EXPECT_EQ(economy->GetCoins(), INT_MAX);
}

// Reboot follows without a quit or a save, so each purchase has to write itself, together with the
// coins added before it.
TEST_F(EconomyTest, WhatIsBoughtWithCoinsOutlivesAKill) {
    Boot();
    economy->AddCoins(1200);
    ASSERT_TRUE(economy->BuySphere(1));
    Reboot();
    EXPECT_EQ(economy->GetCoins(), 200);
    EXPECT_EQ(economy->GetHighestUserSphereTier(), 2);
    ASSERT_TRUE(economy->BuyLevel(2));
    Reboot();
    EXPECT_EQ(economy->GetCoins(), 100);
    EXPECT_TRUE(economy->GetUserLevelData(2));
}

TEST_F(EconomyTest, WhatIsBoughtWithCoinsIsShownOnlyOnceItIsOnTheDisk) {
    Boot();
    economy->AddCoins(1200);
    ExpectError("Could not save");
    // The lambdas read economy when they are called. That matters because Reboot has replaced it
    // before the second purchase.
    for (const auto& buy : std::vector<std::function<bool()>>{[&] { return economy->BuySphere(1); },
                                                              [&] { return economy->BuyLevel(2); }}) {
        {
            const FullDisk disk;
            EXPECT_FALSE(buy());
        }
        EXPECT_EQ(economy->GetCoins(), 1200);
        EXPECT_EQ(economy->GetHighestUserSphereTier(), 1);
        EXPECT_FALSE(economy->GetUserLevelData(2));
        // With the disk free again, this writes whatever is in memory. If the failed purchase had
        // left a change behind, the next boot would show it.
        ASSERT_TRUE(UserPrefs::Save());
        Reboot();
        EXPECT_EQ(economy->GetCoins(), 1200) << "no coin is lost or made";
        EXPECT_FALSE(economy->GetUserLevelData(2));
    }
}

TEST_F(EconomyTest, AStorePurchaseIsGrantedOnlyOnceItIsOnTheDisk) {
    Boot();
    EXPECT_FALSE(economy->BuyIAPProduct(IAPProductType::Diamonds2));
    ExpectError("Could not save");
    Files::SetGate([](auto, auto) { return false; });
    EXPECT_FALSE(economy->BuyIAPProduct(IAPProductType::CoinsPack3));
    Files::SetGate(nullptr);
    EXPECT_TRUE(economy->BuyIAPProduct(IAPProductType::CoinsPack3));
    Reboot();
    // The amount of a single pack: the attempt refused by the gate must not be granted later on
    // top of the second one.
    EXPECT_EQ(economy->GetCoins(), 13000);

    EXPECT_TRUE(economy->BuyIAPProduct(IAPProductType::RemoveAds));
    Reboot();
    EXPECT_TRUE(economy->HasPurchasedRemoveAds());
}

TEST_F(EconomyTest, SigningInNamesOnlyAPlayerWhoHasNoName) {
    Boot();
    EXPECT_EQ(backend->GetLoginData().GameCenterId, "");
    EXPECT_EQ(economy->GetPlayerName(), "PlayerName");

    signInId = "1000";
    Reboot();
    EXPECT_TRUE(SocialManager::IsAuthenticated());
    EXPECT_EQ(backend->GetLoginData().GameCenterId, "");
    // The signed-in name is cut to 15 characters, so the space after "User" stays at the end. This
    // id signs the player in but is not passed on as GameCenterId, while "G1" below is.
    EXPECT_EQ(backend->GetLoginData().PlayerName, "Signed In User ");

    economy->SetPlayerName("Ada");
    // Needed because Reboot drops what is not saved, and the chosen name has to be in the store
    // before the next sign-in.
    UserPrefs::Save();
    signInId = "G1";
    Reboot();
    EXPECT_EQ(backend->GetLoginData().GameCenterId, "G1");
    EXPECT_EQ(backend->GetLoginData().PlayerName, "Ada");
}

}  // namespace

}  // namespace Brimo
