/*
 * Plays the game against a server and checks what the player sees and keeps when names, progress,
 * leaderboards or races from there are odd, damaged or late. OnlineFlowsTest signs in to one
 * account, and StartOn restarts the game as a named device, so a second device on the account
 * brings about a conflict. NamedRunTest adds a driven run that is uploaded, and SpoiltRepliesTest
 * sends the traffic through a proxy that can change the answers. Replies arrive while the game
 * runs, so each step is given game time before its check.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "app/Startup.h"
#include "drive/Chauffeur.h"
#include "drive/Hands.h"
#include "drive/Sight.h"
#include "economy/Economy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendConfig.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/Crypto.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "foundation/GameCommon.h"
#include "foundation/shell/BrimoGDPR.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/record/GameRecord.h"
#include "gameplay/visual/PlayerNameSphereDisplay.h"
#include "menus/MenuUI.h"
#include "menus/account/AccountWindow.h"
#include "menus/account/ConflictComparisonWindow.h"
#include "menus/account/MediatorAccount.h"
#include "menus/account/MediatorConflict.h"
#include "menus/leaderboard/LeaderboardWindow.h"
#include "menus/leaderboard/LoadingRaceWindow.h"
#include "menus/shop/CoinAdvice.h"
#include "pilot/ScratchFolder.h"
#include "server/Database.h"
#include "ui/items/UIButtonAngled.h"

namespace Brimo {
namespace {

/// The whole game on the map, for what a script cannot stage.
class OnlineFlowsTest : public testing::Test {
protected:
    /// With an address it plays against that server.
    explicit OnlineFlowsTest(std::optional<std::string> serverAddress = std::nullopt)
        : game({}, std::move(serverAddress)) {
        // The sign-in belongs to the game's settings and not to a device, so the devices that a
        // test starts share this account unless it changes the setting.
        game.settings["signInId"] = "ada";
        StartOn("home");
    }

    void StartOn(std::string device) {
        // The device changes only between a quit and a start, so a session keeps one identity
        // throughout. The three seconds leave time for the sign-in and the first answers of the
        // server.
        game.Quit();
        game.device = std::move(device);
        game.Start(std::string(mainScene));
        game.RunSeconds(3.0);
    }
    /// Another device takes the account over, and leaves that text on the server.
    void PlayElsewhere(std::string inventory) {
        // The text goes to the server as it is, so a test can leave there what no game would
        // write. When the first device starts again, it finds that the account was used elsewhere.
        StartOn("laptop");
        Shared().backend->SaveInventory(std::move(inventory));
        game.RunSeconds(0.5);
    }
    SharedData& Shared() const { return *game.Shared(); }
    void Tap(std::string_view path) { Hands::Tap(game, Hands::Reach(game, path)); }
    // Only looks and does not tap: no obstacle means that a tap would reach the control.
    bool CanTap(std::string_view path) const { return Sight::AimAt(path).obstacle.empty(); }

    Playthrough game;
};

/// The same, with a run of level 2 to finish, which goes to the server from the map.
class NamedRunTest : public OnlineFlowsTest {
protected:
    NamedRunTest() {
        // The base class has already started a game, which ends here before the chauffeur learns
        // the level. The tests then start their own with StartAs.
        game.Quit();
        chauffeur.Learn(2);
    }

    void StartAs(std::string device) {
        StartOn(std::move(device));
        chauffeur.Watch();
    }
    void FinishLevel2() {
        IEconomy& economy = *Shared().economy;
        // Adds exactly the price, so the purchase cannot fail for want of coins whatever the
        // balance is.
        economy.AddCoins(economy.GetLevelDetails(2).price);
        ASSERT_TRUE(economy.BuyLevel(2));
        for (const char* control :
             {"Level 2", "LevelDetailsWindowNew/Play", "SelectCurrentSphereWindow/Start"})
            Tap(control);
        ASSERT_EQ(chauffeur.Drive(game, 2, 300.0), Chauffeur::End::Finished);
        Tap("LevelFinishWindowNew/Map");
        // The run is sent from the map, so the helper waits for that state and then two seconds
        // more for the upload.
        ASSERT_TRUE(game.RunUntil([&] { return game.StateName() == "StateMenu"; }, 10.0));
        game.RunSeconds(2.0);
    }
    /// Finishes level 2, and finds the run on the server under that name.
    void ExpectRunOnTheServerAs(const std::string& name) {
        FinishLevel2();
        std::optional<ResponseContentGetLeaderboardData> board;
        // Asks the server directly and not through a window, so the name is compared as stored and
        // not as drawn. The board is optional, which tells a reply that never came from one
        // without races.
        Shared().backend->GetLeaderboard(2, Shared().economy->GetLevelSettings(2)->levelVersion, 0,
                                         {&game, [&](const auto& reply) { board = reply; }});
        game.RunUntil([&] { return board.has_value(); }, 5.0);
        ASSERT_TRUE(board && board->Races.size() == 1);
        EXPECT_EQ(board->Races[0].PlayerName, name);
        // The log must hold no refusal either, as a run that was first turned away could still end
        // up on the board.
        EXPECT_FALSE(game.TakeLogLine("refuses"));
    }

    Chauffeur chauffeur;
};

TEST_F(NamedRunTest, ATypedNameThatHidesACharacterIsRefusedWithAWordWhyAndTheRunReachesTheServer) {
    StartAs("home");
    Tap("MenuHud/PlayerButton");
    // The first name is readable but ends in a right-to-left mark. The second consists of a Hangul
    // filler and a zero width space, so nothing of it could be seen. Each has its own message.
    const std::pair<const char*, const char*> refusals[]{
        {"Ali\u200F", "This name cannot be used: it holds a hidden character."},
        {"\u3164\u200B", "This name cannot be used: it has no visible character."}};
    for (const auto& [typed, why] : refusals) {
        Tap("AccountWindow/Edit");
        // Ten presses clear the ten letters of "PlayerName". The refused name does not stay in the
        // field, so the second pass starts from the same ten.
        for (int letter = 0; letter < 10; ++letter)
            Hands::HoldKey(game, KeyCode::Backspace, Engine::nominalFrame);
        InputFeed::TypeText(typed);
        game.RunFrames(2);
        Hands::HoldKey(game, KeyCode::Return, Engine::nominalFrame);
        game.RunSeconds(0.5);
        EXPECT_TRUE(Sight::ShowsText(why));
        EXPECT_TRUE(Sight::ShowsText("PlayerName", "AccountWindow/Name"));
        Tap("Panel/OK");
    }
    Tap("AccountWindow/OK");
    EXPECT_EQ(Shared().economy->GetPlayerName(), "PlayerName");

    ExpectRunOnTheServerAs("PlayerName");
}

TEST_F(NamedRunTest, ASignInNameThatHidesACharacterIsCleanedAndTheRunReachesTheServer) {
    // A right-to-left override between the letters. This name comes with the sign-in and nobody is
    // there to type another, so it is cleaned where a typed one is refused.
    game.settings["signInName"] = "Ann\u202EX";
    StartAs("ann");
    EXPECT_EQ(Shared().economy->GetPlayerName(), "AnnX");
    ExpectRunOnTheServerAs("AnnX");
}

TEST_F(OnlineFlowsTest, ADamagedServerInventoryDoesNotReplaceTheDevices) {
    Shared().economy->AddCoins(700);
    Shared().economy->Save();
    // The text is no inventory at all. The device must offer no choice on the strength of it, keep
    // its own 700 coins and leave the conflict open.
    PlayElsewhere("damaged");
    StartOn("home");
    EXPECT_FALSE(Sight::IsShown("ConflictUpdateWindow"));
    EXPECT_TRUE(Shared().backend->HaveUserConflict()) << "it is asked for again later";
    EXPECT_EQ(Shared().economy->GetCoins(), 700);
}

TEST_F(OnlineFlowsTest, ANewDeviceOnAnAccountThatHoldsNoProgressTakesItOverUnasked) {
    // Home has started no level, so it has saved nothing to the server.
    StartOn("laptop");
    MediatorConflict::Create(Shared(), true);
    game.RunSeconds(3.0);
    EXPECT_FALSE(Shared().backend->HaveUserConflict());
    EXPECT_FALSE(Sight::IsShown("ConflictCheckWindow"));
    EXPECT_FALSE(Sight::IsShown("ConflictDeviceChangeWindow"));
}

TEST_F(OnlineFlowsTest, NamesFromTheServerAreShownByTheNameRule) {
    // The length is given because the name holds a zero byte, at which a plain literal would end.
    // It counts bytes: 3 for Eve, 3 for the override mark, 3 for the control characters and 7 for
    // Mallory make 16.
    const std::string name("Eve\u202E\0\x1B\nMallory", 16);
    const std::string shown = GameCommon::FitPlayerName(name);
    // If the rule left this name alone, the checks below would pass without showing anything.
    ASSERT_NE(shown, name);
    const int version = Shared().economy->GetLevelSettings(1)->levelVersion;
    GameRecord record;
    // Fifty samples in each list make a record that can be encoded and then played, which the
    // second half of the test needs.
    record.positions = record.angularVelocities = record.groundNormals = std::vector(50, Vec3());
    const BackendRace race{
        .UserName = name, .Track = 1, .TrackVersion = version, .Time = 9000, .RaceData = record.Encode()};
    // Our server refuses such a name, but another may send one.
    Database serverFile(Application::DataFolder().parent_path() / "server.db");
    serverFile.Run("INSERT INTO accounts (guid, install_id, player_name) VALUES ('eve', 'eve', ?)", {name});
    serverFile.Run(R"(INSERT INTO races (guid, track, track_version, time, is_ranked, json)
                          VALUES ('eve', 1, ?, 9000, 1, ?))",
                   {version, Json::ToText(race)});
    for (const char* control : {"Level 1", "LevelDetailsWindowNew/Leaderboard"}) Tap(control);
    game.RunSeconds(2.0);
    EXPECT_TRUE(Sight::ShowsText("1  " + shown, "LeaderboardWindow/Row 1"));

    // The name has a second way onto the screen, the label at the sphere in the watched race,
    // which must follow the same rule.
    Tap("LeaderboardWindow/Watch");
    ASSERT_TRUE(game.RunUntil(
        [] { return static_cast<bool>(Scene::FindComponent<PlayerNameSphereDisplay>()); }, 10.0));
    game.RunFrames(2);
    EXPECT_EQ(Scene::FindComponent<PlayerNameSphereDisplay>()->nameLabel->text, shown);
}

TEST_F(OnlineFlowsTest, ADamagedInventoryReplacesTheServersCopyOnlyIfThePlayerSaysSo) {
    // The text serves as account, device and button name at once, so each pass has an account and
    // a device of its own.
    for (const std::string choice : {"KeepServer", "KeepDevice"}) {
        SCOPED_TRACE(choice);
        game.settings["signInId"] = choice;
        StartOn(choice);
        Shared().economy->AddCoins(Shared().economy->GetLevelDetails(2).price);
        ASSERT_TRUE(Shared().economy->BuyLevel(2));
        // Puts the progress with two levels on the server while the device's copy is still whole.
        Shared().progressManager->SaveInventory(Shared().economy->GetUserInventoryJson());
        game.RunSeconds(0.5);
        // One more character at the end spoils the stored copy. Kill then ends the game without a
        // regular quit, which could write the whole progress over the damaged text.
        UserPrefs::SetString("UserInventory", UserPrefs::GetString("UserInventory") + "0");
        ASSERT_TRUE(UserPrefs::Save());
        game.Kill();

        StartOn(choice);
        // The device could not read its copy and has fallen back to a new player's one level,
        // which is what the window sets against the server's two.
        EXPECT_TRUE(Sight::ShowsText("Levels: 2", "ConflictDeviceChangeWindow/Server"));
        EXPECT_TRUE(Sight::ShowsText("Levels: 1", "ConflictDeviceChangeWindow/Device"));
        // As a level's start does; the choice comes first, also after a restart.
        Shared().progressManager->SaveInventory(Shared().economy->GetUserInventoryJson());
        game.RunSeconds(0.5);
        StartOn(choice);
        // The upload tried in between must not have reached the server's copy, or this would show
        // one level.
        EXPECT_TRUE(Sight::ShowsText("Levels: 2", "ConflictDeviceChangeWindow/Server"));
        Tap(choice);
        game.RunSeconds(5.0);
        const int levels = choice == "KeepServer" ? 2 : 1;
        EXPECT_EQ(Shared().economy->GetUnlockedLevelsCount(), levels);
        // Another start shows that the choice was stored: the question does not return and the
        // level count holds.
        StartOn(choice);
        EXPECT_FALSE(Sight::IsShown("ConflictDeviceChangeWindow")) << "the choice is made once";
        EXPECT_EQ(Shared().economy->GetUnlockedLevelsCount(), levels);
    }
}

TEST_F(OnlineFlowsTest, TheServersCopyIsCheckedAsAStoredOneAndKeepsOnlyTheLevelsOfThisGame) {
    std::string levels;
    // Goes far beyond the levels of this game. For an id that it lacks there are no settings, so
    // version 1 is written. Level 2 claims three stars with a time of 500000, the others with
    // 1000.
    for (int id = 1; id <= 999; ++id) {
        const LevelSettings* settings = Shared().economy->GetLevelSettings(id);
        levels +=
            fmt::format(R"({}{{"levelID":{},"levelVersion":{},"stars":3,"bestTime":{}}})", id > 1 ? "," : "",
                        id, settings ? settings->levelVersion : 1, id == 2 ? 500'000 : 1000);
    }
    // The text gets a valid digest, so it is the content that is checked here. The coins are the
    // largest value that an int holds, and must come through unchanged.
    PlayElsewhere(
        Crypto::ConvertToSecuredText(R"({"version":5,"coins":2147483647,"spheres":[1],"selectedSphere":1,)"
                                     R"("serializedLevelData":[)" +
                                     levels + "]}"));
    StartOn("home");
    Tap("ConflictUpdateWindow/CloseButton");
    // Without its account id, this device meets the account as a new one.
    Shared().backend->SetGUID("");
    MediatorConflict::Create(Shared(), true);
    game.RunSeconds(3.0);
    const int levelsCount = EconomyConfig::levelsCount;
    EXPECT_TRUE(
        Sight::ShowsText(fmt::format("Levels: {}", levelsCount), "ConflictDeviceChangeWindow/Server"));

    Tap("KeepServer");
    game.RunSeconds(5.0);
    EXPECT_EQ(Shared().economy->GetUnlockedLevelsCount(), levelsCount);
    // With N levels kept, three stars each make 3 * N, and level 2 loses its three. Its level
    // still counts as unlocked.
    EXPECT_EQ(Shared().economy->GetTotalNumberOfStars(), 3 * levelsCount - 3)
        << "level 2's stars do not fit its time";
    EXPECT_EQ(Shared().economy->GetCoins(), INT_MAX);
}

TEST_F(OnlineFlowsTest, ProgressFromANewerGameOnlyOffersTheUpdate) {
    // The text has a version and nothing else, so the version alone must decide before any
    // progress is read.
    PlayElsewhere(Crypto::ConvertToSecuredText(R"({"version":99})"));
    StartOn("home");
    EXPECT_TRUE(Sight::IsShown("ConflictUpdateAppWindow"));
    // While a conflict is being handled, Create gives back the mediator that exists, whatever its
    // second argument.
    EXPECT_EQ(MediatorConflict::Create(Shared(), true), MediatorConflict::Create(Shared(), false));

    // Ends the handling but not the conflict: the window goes, while the backend still reports it.
    MediatorConflict::End(Shared());
    game.RunSeconds(3.0);
    EXPECT_FALSE(Sight::IsShown("ConflictUpdateAppWindow"));
    EXPECT_TRUE(Shared().backend->HaveUserConflict());
}

TEST_F(OnlineFlowsTest, AFailedCheckIsRepeatedUntilTheServerAnswers) {
    // The other device leaves a valid inventory, so the failure below comes from the stopped
    // server alone.
    PlayElsewhere(Shared().economy->GetUserInventoryJson());
    StartOn("home");
    Tap("ConflictUpdateWindow/CloseButton");
    game.SetServerRunning(false);
    MediatorConflict::Create(Shared(), false);
    game.RunSeconds(0.4);
    // Shortly after the start the window counts down from 5 and its cancel button cannot be
    // reached yet.
    EXPECT_TRUE(Sight::ShowsText("5", "ConflictCheckWindow"));
    EXPECT_FALSE(CanTap("ConflictCheckWindow/Cancel"));
    game.RunSeconds(3.0);
    EXPECT_FALSE(Sight::IsShown("ConflictCheckWindow"));

    game.SetServerRunning(true);
    // Nobody asks here. The repeat must come by itself within one retry interval of the server's
    // return.
    game.RunSeconds(BackendProgressManager::retryInterval);
    EXPECT_TRUE(Sight::IsShown("ConflictUpdateWindow"));
}

TEST_F(OnlineFlowsTest, ARaceThatCannotBePlayedFailsToLoad) {
    const int version = Shared().economy->GetLevelSettings(1)->levelVersion;
    // The race is complete but for its record, so the board lists it and the failure comes when it
    // is loaded for watching.
    const BackendRace race{
        .UserName = "Eve", .Track = 1, .TrackVersion = version, .Time = 9000, .RaceData = "no record"};
    // Our server refuses such a race, but another may serve one: it is stored here as one that took it would.
    Database serverFile(Application::DataFolder().parent_path() / "server.db");
    serverFile.Run("INSERT INTO accounts (guid, install_id, player_name) VALUES ('eve', 'eve', 'Eve')");
    serverFile.Run(R"(INSERT INTO races (guid, track, track_version, time, is_ranked, json)
                          VALUES ('eve', 1, ?, 9000, 1, ?))",
                   {version, Json::ToText(race)});
    for (const char* control : {"Level 1", "LevelDetailsWindowNew/Leaderboard", "LeaderboardWindow/Watch"})
        Tap(control);
    game.RunSeconds(3.0);
    EXPECT_TRUE(Sight::ShowsText("Loading failed!"));
    EXPECT_EQ(game.StateName(), "StateMenu");
}

TEST_F(OnlineFlowsTest, ARaceOfALevelThatThePlayerHasNotIsNotWatched) {
    const int version = Shared().economy->GetLevelSettings(1)->levelVersion;
    GameRecord record;
    record.positions = record.angularVelocities = record.groundNormals = std::vector(50, Vec3());
    Database serverFile(Application::DataFolder().parent_path() / "server.db");
    serverFile.Run("INSERT INTO accounts (guid, install_id, player_name) VALUES ('eve', 'eve', 'Eve')");
    // Listed on the board of level 1, a race of another level: one that the game lacks, and one not yet
    // bought.
    for (const int track : {999, 2}) {
        SCOPED_TRACE(track);
        // The level inside the race differs from the level column of its row. The board finds the
        // race by the column, so the game has to look at the race itself before it plays it.
        const BackendRace race{.UserName = "Eve", .Track = track, .Time = 9000, .RaceData = record.Encode()};
        // Leaves one race on the board in each pass, so that the watch button is sure to mean this
        // one.
        serverFile.Run("DELETE FROM races");
        serverFile.Run(R"(INSERT INTO races (guid, track, track_version, time, is_ranked, json)
                              VALUES ('eve', 1, ?, 9000, 1, ?))",
                       {version, Json::ToText(race)});
        StartOn("home");
        for (const char* control :
             {"Level 1", "LevelDetailsWindowNew/Leaderboard", "LeaderboardWindow/Watch"})
            Tap(control);
        game.RunSeconds(3.0);
        EXPECT_TRUE(Sight::ShowsText("This race cannot be watched.", "LoadingRaceWindow"));
        EXPECT_EQ(game.StateName(), "StateMenu");
        Tap("LoadingRaceWindow/Back");
        game.RunSeconds(1.0);
        EXPECT_FALSE(Sight::IsShown("LoadingRaceWindow"));
    }
}

TEST_F(OnlineFlowsTest, NamesFromElsewhereAreNotTakenForMarkup) {
    const MenuUI& menu = *Shared().menuUI;
    menu.accountWindow->Show(true);
    // The labels understand markup, so an unescaped name would lose its tag and turn italic. The
    // text must be found with the tag written out.
    menu.accountWindow->SetSocialDetails(true, "<i>Ada");
    EXPECT_TRUE(Sight::ShowsText("Connected: <i>Ada"));
    menu.conflictUserChangeWindow->Show(true);
    menu.conflictUserChangeWindow->SetInventoryDetails({DateTime::Now(), "Bob"}, {DateTime::Now(), "<i>Eve"});
    EXPECT_TRUE(Sight::ShowsText("<i>Eve"));
}

TEST_F(OnlineFlowsTest, TheSignInHelpNamesTheDataFolderInUse) {
    // Without a sign-in the account window offers the help instead.
    game.settings.erase("signInId");
    StartOn("someone");
    Tap("MenuHud/PlayerButton");
    Tap("AccountWindow/HowTo");
    game.RunSeconds(1.0);
    const std::string folder = Application::DataFolder().string();
    // In the default folder, a help text that always names the default would pass as well.
    ASSERT_NE(folder, Application::DefaultDataFolder().string());
    EXPECT_TRUE(Sight::ShowsText(folder, "HelpGameCenterWindow"));
}

TEST_F(OnlineFlowsTest, AdviceFollowsTheShortage) {
    using enum CoinAdvice::Selection;
    UserInventory& inventory = static_cast<Economy&>(*Shared().economy).Debug_GetUserInvetory();
    // Level 1 has its three stars and can only offer a better record. Level 5 is added before
    // level 3, yet 3 is the one advised for stars, and level 999 must not be considered.
    inventory.UpdateStars(1, 3);
    // The last is from a later game.
    for (const int levelID : {5, 3, 999}) inventory.AddLevel(levelID, 1);

    // The rows sit at the limits. At 500 missing coins a video is advised after one has been
    // started but not after two, and stars are advised up to 2500 but no longer at 2501. The coin
    // pack is chosen in each case, whether or not buying is the advice.
    const struct {
        int missing;
        bool hasVideo;
        int videosStarted;
        CoinAdvice::Selection option;
        int pack;
    } cases[]{
        {500, true, 1, Watch, 1},  {500, true, 2, Stars, 1}, {300, false, 0, Record, 1},
        {2500, true, 0, Stars, 1}, {2501, true, 0, Buy, 1},  {3200, true, 0, Buy, 2},
        {25000, true, 0, Buy, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const CoinAdvice advice =
            CoinAdvice::For(*Shared().economy, each.missing, each.hasVideo, each.videosStarted);
        EXPECT_EQ(advice.selectedOption, each.option);
        EXPECT_EQ(advice.coinPackIndex, each.pack);
        EXPECT_EQ(advice.starsLevel.value().levelID, 3);
        EXPECT_EQ(advice.recordLevel.value().levelID, 1);
    }
    // With no stars left to win and 501 coins missing, one more than in the case that a video
    // answered, there is nothing to advise.
    for (const int levelID : {3, 5}) inventory.UpdateStars(levelID, 3);
    EXPECT_EQ(CoinAdvice::For(*Shared().economy, 501, true, 0).selectedOption, None);
}

TEST_F(OnlineFlowsTest, WithoutConsentNothingStartsUntilItIsGiven) {
    // Keeps the callback it is given, so the test decides when the answer comes and what it says.
    // The module must be in place before the start, which is when the game asks.
    struct Module : BrimoGDPR::IModule {
        bool isGiven = false;
        GDPR::DataProtection::ConsentResponse answer;

        bool HaveConsent() const override { return isGiven; }
        void GetConsent(const GDPR::DataProtection::ConsentResponse& onResponse) override {
            answer = onResponse;
        }
    } consent;
    BrimoGDPR::consentModule = consent;
    StartOn("home");
    EXPECT_FALSE(Shared().analyticsController);
    EXPECT_FALSE(CanTap("Level 1"));
    // The button is blocked until the age is confirmed, and again while an answer is awaited.
    EXPECT_FALSE(CanTap("ConsentWindow/OK"));

    Tap("ConsentWindow/Age");
    Tap("ConsentWindow/OK");
    EXPECT_FALSE(CanTap("ConsentWindow/OK"));
    // A failed request leaves the player in the consent window, where the same button can be
    // tapped again after the error is closed.
    consent.answer(GDPR::ConsentStatus::fail);
    EXPECT_TRUE(Sight::ShowsText("Operation failed!"));
    Tap("ConsentErrorWindow/OK");

    Tap("ConsentWindow/OK");
    // Set before the answer is passed on, so that code which asks HaveConsent during the callback
    // gets the new state. The analytics must exist right after it, with no frame between.
    consent.isGiven = true;
    consent.answer(GDPR::ConsentStatus::success);
    EXPECT_TRUE(Shared().analyticsController);
    Tap("Level 1");
    Tap("LevelDetailsWindowNew/Play");
}

TEST(MediatorAccount, CountsUploadsUpToAHundredPercent) {
    // The arguments are the total and what is left. With nothing to upload the answer is 100 and
    // no division by zero, and 5 of 8 done is 62.5, cut down to 62.
    EXPECT_EQ(MediatorAccount::SyncPercent(0, 0), 100);
    EXPECT_EQ(MediatorAccount::SyncPercent(4, 1), 75);
    EXPECT_EQ(MediatorAccount::SyncPercent(8, 3), 62);
}

TEST_F(OnlineFlowsTest, TheReplyForACancelledRaceIsNotTakenForTheNextOnes) {
    Tap("Level 1");
    Tap("LevelDetailsWindowNew/Leaderboard");
    game.RunSeconds(0.5);
    const MenuUI& menu = *Shared().menuUI;
    const auto& watch = menu.leaderboardWindow->leaderboardUI->leaderboardList->OnWatchEvent;

    // The server has neither race, so each reply is a failure.
    watch.Raise(71);
    // The first request has to be under way before it is cancelled, as there would be no late
    // reply otherwise.
    ASSERT_TRUE(game.RunUntil([&] { return Shared().backend->IsBusy(); }, 2.0));
    menu.loadingRaceWindow->button->button->OnClick.Raise();
    watch.Raise(72);
    // By now the first race's failure could have come in. The window must still be loading,
    // because that reply belongs to the cancelled race, and must fail only with the second race's
    // own.
    game.RunSeconds(0.8);
    EXPECT_TRUE(Sight::ShowsText("Loading race..."));
    game.RunSeconds(0.8);
    EXPECT_TRUE(Sight::ShowsText("Loading failed!"));
}

TEST_F(OnlineFlowsTest, APageAtAPercentThatTheBarLacksIsShownWithoutASelection) {
    Tap("Level 1");
    Tap("LevelDetailsWindowNew/Leaderboard");
    game.RunSeconds(0.5);
    // The percent 37 matches no mark on the bar, although the page names a selected row. The row
    // must still be drawn.
    Shared().menuUI->leaderboardWindow->leaderboardUI->SetLeaderboardData(
        {.totalPlayers = 1,
         .selectedPercent = 37,
         .listEntries = {{1, 1, "Eve", 9000}},
         .listSelectedPercentIndex = 0});
    game.RunSeconds(1.0);
    EXPECT_TRUE(Sight::ShowsText("Eve", "LeaderboardWindow/Row 1"));
}

/// A stand-in for what may lie between the game and its server (a proxy, a wrong address), which can spoil
/// every reply.
class SpoilingProxy {
public:
    /// From now on every request gets this answer; with nothing, the server's own.
    void Spoil(std::optional<LoopbackListener::Answer> answer) {
        // The proxy's handler reads and writes the same fields, so each of these methods takes the
        // mutex.
        const std::scoped_lock lock(mutex);
        spoilt = std::move(answer);
        // Forgets the earlier requests under the same lock, so a count covers exactly the time
        // since the change.
        requests.clear();
    }
    /// From now on every reply to a conflict check carries this copy of the progress; with nothing, the
    /// server's own.
    void SpoilServerCopy(std::optional<std::string> inventory) {
        const std::scoped_lock lock(mutex);
        spoiltCopy = std::move(inventory);
        requests.clear();
    }
    /// Since the latest `Spoil` or `SpoilServerCopy`.
    int CountRequests(std::string_view path) {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(std::ranges::count(requests, path));
    }

protected:
    Pilot::ScratchFolder serverFolder;
    GameServer server{serverFolder.path / "server.db"};
    std::mutex mutex;
    std::optional<LoopbackListener::Answer> spoilt;
    std::optional<std::string> spoiltCopy;
    std::vector<std::string> requests;
    // Declared last, so it is destroyed first, while the server, the mutex and the fields that its
    // handler uses still exist. Port 0 lets the system pick a free one.
    LoopbackListener proxy{0, [this](const std::string& path, const std::string& body) {
                               const std::scoped_lock lock(mutex);
                               requests.push_back(path);
                               // A spoilt answer is given without asking the server, so the
                               // request leaves no trace there.
                               if (spoilt) return *spoilt;
                               LoopbackListener::Answer answer = server.Handle(path, body);
                               // The server's real reply is kept except for the inventory in it.
                               // The conflict is thus a true one, and just the copy on offer is
                               // changed.
                               if (spoiltCopy && path == "api/checkconflict") {
                                   auto reply = nlohmann::ordered_json::parse(answer.body);
                                   reply["Content"]["OperationData"]["Inventory"] = *spoiltCopy;
                                   answer.body = reply.dump();
                               }
                               return answer;
                           }};
};

// The proxy comes first among the bases, as bases are built in that order: its address must exist
// before OnlineFlowsTest starts a game that connects to it. In reverse, the game is gone before
// the proxy.
class SpoiltRepliesTest : public SpoilingProxy, public OnlineFlowsTest {
protected:
    SpoiltRepliesTest() : OnlineFlowsTest(proxy.Address()) {
        game.AllowError("Backend response could not be parsed");
    }
};

// Four ways to be unreadable: no JSON at all, JSON that is a list and not an object, a status
// given as text, and a reply of the right outline whose races are a number.
const LoopbackListener::Answer spoiltReplies[] = {
    {502, "<html><body>Bad gateway</body></html>"},
    {200, "[]"},
    {200, R"({"Status":"200","LoginStatus":1,"OperationStatus":1,"Content":{}})"},
    {200, R"({"Status":200,"LoginStatus":1,"OperationStatus":1,"Content":{"OperationData":{"Races":7}}})"}};

TEST_F(SpoiltRepliesTest, ALeaderboardThatCannotBeLoadedSaysSoInPlaceOfItsRows) {
    for (const LoopbackListener::Answer& answer : spoiltReplies) {
        SCOPED_TRACE(answer.body);
        Spoil(answer);
        for (const char* control : {"Level 1", "LevelDetailsWindowNew/Leaderboard"}) Tap(control);
        game.RunSeconds(2.0);
        EXPECT_TRUE(Sight::ShowsText("Loading failed!", "LeaderboardWindow/List"));
        EXPECT_FALSE(Sight::IsShown("LeaderboardWindow/List/Loading"));
        EXPECT_FALSE(Sight::IsShown("LevelDetailsWindowNew/LeaderboardPercent/Loading"));

        // A percent on the bar asks again.
        Spoil(std::nullopt);
        Tap("LeaderboardWindow/Percent 0");
        game.RunSeconds(2.0);
        EXPECT_FALSE(Sight::ShowsText("Loading failed!", "LeaderboardWindow/List"));
        EXPECT_TRUE(Sight::ShowsText("No times yet.", "LeaderboardWindow/List"));
        // A fresh start closes the windows, so the next answer meets the same path from the map.
        StartOn("home");
    }
    // Nor does a server that cannot be reached leave the dots for good.
    game.settings["serverAddress"] = "http://127.0.0.1:1/";
    StartOn("home");
    for (const char* control : {"Level 1", "LevelDetailsWindowNew/Leaderboard"}) Tap(control);
    game.RunSeconds(2.0);
    EXPECT_TRUE(Sight::ShowsText("Loading failed!", "LeaderboardWindow/List"));
}

TEST_F(SpoiltRepliesTest, ARaceThatComesBackSpoiltFailsToLoad) {
    for (const char* control : {"Level 1", "LevelDetailsWindowNew/Leaderboard"}) Tap(control);
    game.RunSeconds(0.5);
    for (const LoopbackListener::Answer& answer : spoiltReplies) {
        SCOPED_TRACE(answer.body);
        Spoil(answer);
        // Raised directly, since the board is empty and has no row to tap.
        Shared().menuUI->leaderboardWindow->leaderboardUI->leaderboardList->OnWatchEvent.Raise(71);
        game.RunSeconds(0.5);
        EXPECT_TRUE(Sight::ShowsText("Loading race...", "LoadingRaceWindow"));
        game.RunSeconds(2.0);
        EXPECT_TRUE(Sight::ShowsText("Loading failed!", "LoadingRaceWindow"));
        EXPECT_FALSE(Sight::IsShown("LoadingRaceWindow/Loading"));
        EXPECT_EQ(game.StateName(), "StateMenu");
        Tap("LoadingRaceWindow/Back");
        game.RunSeconds(1.0);
    }
}

TEST_F(SpoiltRepliesTest, AServersCopyThatCannotBeReadIsAFailedCheckAndNeverAChoice) {
    // The account's progress, from its first device: two levels.
    IEconomy& economy = *Shared().economy;
    // The reference to the economy is used only up to the first restart below. Later checks ask
    // Shared() again, as they concern another session.
    economy.AddCoins(economy.GetLevelDetails(2).price);
    ASSERT_TRUE(economy.BuyLevel(2));
    Shared().progressManager->SaveInventory(economy.GetUserInventoryJson());
    game.RunSeconds(0.5);

    const int version = economy.GetLevelSettings(1)->levelVersion;
    const auto level = [version](int id, long long stars, long long time) {
        return fmt::format(R"({{"levelID":{},"levelVersion":{},"stars":{},"bestTime":{}}})", id, version,
                           stars, time);
    };
    // Each but the first member whole, with a valid digest.
    const auto copy = [&](std::string_view coins, std::string_view spheres, const std::string& levels) {
        return Crypto::ConvertToSecuredText(fmt::format(
            R"({{"version":5,"playerName":"Eve","coins":{},"spheres":{},"serializedLevelData":[{}]}})", coins,
            spheres, levels));
    };
    const std::string whole = copy("5000", R"([1,2],"selectedSphere":2)", level(1, 3, 40'000));
    std::string wrongDigest = whole;
    // Changes one character to one that it was not, so the text is sure to differ from the whole
    // copy.
    wrongDigest.back() = wrongDigest.back() == '0' ? '1' : '0';
    const std::pair<const char*, std::string> damaged[]{
        {"none at all", ""},
        {"no digest", R"({"version":5,"coins":5000})"},
        {"a digest that does not fit", wrongDigest},
        {"coins below zero", copy("-1", "[1]", level(1, 0, 0))},
        {"coins beyond any balance", copy("99999999999", "[1]", level(1, 0, 0))},
        {"stars that no run gives", copy("5000", "[1]", level(1, 2147483647, 40'000))},
        {"a time below zero", copy("5000", "[1]", level(1, 0, -5))},
        {"a time longer than any race", copy("5000", "[1]", level(1, 1, BackendConfig::longestRaceTime + 1))},
        {"levels that no game has, and not the first",
         copy("5000", "[1]", level(-1, 0, 0) + "," + level(999999, 0, 0))},
        {"a level twice", copy("5000", "[1]", level(1, 0, 0) + "," + level(1, 3, 40'000))},
        {"a tier that no sphere has", copy("5000", "[1,9]", level(1, 0, 0))},
        {"a tier twice", copy("5000", "[1,2,2]", level(1, 0, 0))},
        {"a selected tier not owned", copy("5000", R"([1],"selectedSphere":3)", level(1, 0, 0))},
    };
    int device = 0;
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        // Set before the start, so the device's first check already gets the damaged copy. This
        // also resets the count of requests.
        SpoilServerCopy(text);
        // A device new to the account.
        StartOn(fmt::format("device-{}", ++device));
        MediatorConflict::Create(Shared(), true);
        game.RunSeconds(3.0);
        EXPECT_FALSE(Sight::IsShown("ConflictDeviceChangeWindow"));
        EXPECT_TRUE(Shared().backend->HaveUserConflict());
        // Solving the conflict without asking would send this request and overwrite the account's
        // two levels with the one of a new device.
        EXPECT_EQ(CountRequests("api/solveconflict"), 0) << "the device's progress was kept unasked";
        EXPECT_EQ(Shared().economy->GetUnlockedLevelsCount(), 1);

        // It is asked for again, and the whole copy is offered.
        SpoilServerCopy(std::nullopt);
        game.RunSeconds(BackendProgressManager::retryInterval);
        EXPECT_TRUE(Sight::ShowsText("Levels: 2", "ConflictDeviceChangeWindow/Server"));
    }
    // A whole copy of another shape is offered as it stands.
    SpoilServerCopy(whole);
    StartOn("device-whole");
    MediatorConflict::Create(Shared(), true);
    game.RunSeconds(3.0);
    EXPECT_TRUE(Sight::ShowsText("Levels: 1", "ConflictDeviceChangeWindow/Server"));
}

TEST_F(SpoiltRepliesTest, AConflictCheckThatFailsEndsItsWaitAndAsksAgainAsSeldomAsUploads) {
    PlayElsewhere(Shared().economy->GetUserInventoryJson());
    StartOn("home");
    Tap("ConflictUpdateWindow/CloseButton");

    Spoil(spoiltReplies[0]);
    MediatorConflict::Create(Shared(), false);
    game.RunSeconds(2.0);
    EXPECT_FALSE(Sight::IsShown("ConflictCheckWindow"));

    // A refusal that the server may not repeat: it is asked again, but not at every frame.
    MediatorConflict::End(Shared());
    Spoil(LoopbackListener::Answer::Refusal(503, "busy"));
    MediatorConflict::Create(Shared(), false);
    const double seconds = 4 * BackendProgressManager::retryInterval;
    game.RunSeconds(seconds);
    // One check at the start and one after each of four intervals make five at most. Three allow
    // for the time that the replies take, while asking at each frame would go far beyond five.
    EXPECT_GE(CountRequests("api/checkconflict"), 3);
    EXPECT_LE(CountRequests("api/checkconflict"), 5);
    EXPECT_FALSE(Sight::IsShown("ConflictCheckWindow"));

    Spoil(std::nullopt);
    // Once the answers are true again, one more interval must be enough for the conflict to show.
    game.RunSeconds(BackendProgressManager::retryInterval);
    EXPECT_TRUE(Sight::IsShown("ConflictUpdateWindow"));
}

}  // namespace
}  // namespace Brimo
