/*
 * Runs the upload queue, the saved preferences and the server's copy of the progress through
 * kills, failed reads and writes, damaged files and account conflicts, and checks what is left on
 * the device and on the server. UploadTest earns and queues runs, sends them only while its map is
 * shown, and reboots to see what the disk kept. DataFolderTest builds on it: it prepares one
 * device, then damages a fresh copy for each case and puts the result through one shared set of
 * checks. Server, leaderboard and log live on through the cases of a test, so many checks compare
 * with counts taken beforehand.
 */
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "economy/EconomyTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/Damage.h"

namespace Brimo {
namespace {

// Keeps the queue switched off except in ShowMap, so a test decides when an upload may go. The
// helpers build on each other: Establish gives a device its coins, EarnTwoBests adds two queued
// runs to that, and ExpectSentOnMap lets them out and compares the server with the numbers noted
// when they were earned.
class UploadTest : public OnlineTest {
protected:
    /// Stays on the map, where uploads go out.
    void ShowMap(double seconds) {
        Http::SetLockstep(30.0);
        uploads->SetQueueProcessingEnabled(true);
        // Ends early once the gate in BreakEveryFileOperation has declared the process dead, since
        // a killed game would send nothing more either. Without that check the rest of the time
        // would go on delivering uploads that no real process could have sent.
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !isKilled;) RunFrames();
        // Switched off again so that time passed outside this method, as with RunSeconds, lets a
        // retry fall due without sending it. The tests that count requests depend on that.
        uploads->SetQueueProcessingEnabled(false);
        Settle();
    }

    /// Finishes a level twice, faster the second time, and queues both bests. Their times, oldest first.
    std::vector<int> QueueTwoBests() {
        // Index 0 is the slower run and index 1 the faster one, so times[1] is the best that the
        // device should show and that the server should end with. Callers index the result by this
        // order.
        std::vector<int> times;
        for (const double seconds : {1.5, 0.5}) {
            times.push_back(Play(seconds).time);
            EXPECT_TRUE(Queue(times.back()));
        }
        return times;
    }

    /// What a device has once it has earned two bests whose uploads wait.
    struct Earned {
        std::vector<int> times;
        int coins = 0;
        int stars = 0;
        int levels = 0;
    };

    /// Boots a device with 100 coins and queues two bests on it.
    Earned EarnTwoBests(const std::string& device) {
        // The numbers are read after both runs, so they include the rewards. Starting from 100
        // coins, the first best brings the balance to 650 with 2 stars and the second to 950 with
        // 3, the same steps that the kill test further down accepts as whole states.
        Establish(device, "", 100);
        Earned earned{.times = QueueTwoBests()};
        earned.coins = economy->GetCoins();
        earned.stars = economy->GetTotalNumberOfStars();
        earned.levels = economy->GetUnlockedLevelsCount();
        EXPECT_GT(earned.stars, 0);
        return earned;
    }

    /// The next `count` reads of the file fail for that reason.
    static void FailReadsOf(const std::filesystem::path& file, std::errc reason, int count) {
        // The counter is the lambda's own copy, hence mutable. The path is compared first, so
        // reads of other files do not use it up. With a count of 1, the first read of the file
        // finds 1 and fails, the second finds 0 and goes through. The hook stays installed after
        // that, but no longer fails anything.
        Files::SetReadFault([=, left = count](Files::Operation, const std::filesystem::path& read) mutable {
            return read == file && left-- > 0 ? std::optional(reason) : std::nullopt;
        });
    }

    /// The device still has what it earned, and both its uploads wait.
    void ExpectKept(const Earned& earned) {
        EXPECT_EQ(economy->GetCoins(), earned.coins);
        EXPECT_EQ(economy->GetTotalNumberOfStars(), earned.stars);
        EXPECT_EQ(economy->GetUnlockedLevelsCount(), earned.levels);
        EXPECT_EQ(uploads->GetProgressQueueLength(), 2);
    }

    /// Once the map has been shown, both uploads have reached the server, one more player's, the best last.
    void ExpectSentOnMap(const Earned& earned, int racesBefore) {
        ShowMap(1);
        EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
        EXPECT_EQ(Leaderboard().RaceCount, racesBefore + 1);
        EXPECT_EQ(Leaderboard().UserTime, earned.times[1]);
        EXPECT_EQ(CoinsOnServer(), earned.coins);
    }

    // The balance comes from the inventory that the conflict check answers with, so it can be
    // asked whether or not the device is in conflict with the account.
    int CoinsOnServer() { return UserInventory::CreateInstance(CheckConflict().Inventory, true).GetCoins(); }

    /// Boots a device, and gives it and the server that many coins.
    void Establish(const std::string& device, const std::string& user, int coins) {
        // The user is set before the boot so that the device starts signed in as that user. Only
        // the first device of an account brings its coins to the server: a second one under the
        // same user is in conflict, nothing of it is stored, and the server keeps the first
        // balance. After "phone" with 100 and "tablet" with 7, both as "ada", the server still has
        // 100.
        signInId = user;
        BootDevice(device);
        economy->AddCoins(coins);
        economy->Save();
        uploads->SaveInventory(economy->GetUserInventoryJson());
        Settle();
        // Saved last, once the server has answered, so that what the answers changed in the
        // preferences is on the disk before a test reboots or damages the file.
        UserPrefs::Save();
    }

    /// Takes the server's progress, with the old economy saving once more before the reload.
    void TakeServerProgress(LoginConflictType expected) {
        // The conflict is asked for first because its type, its GUID and the inventory in it are
        // all handed on to the handler. The ASSERTs leave this method only, not the calling test,
        // which then goes on without the reboot.
        const auto conflict = CheckConflict();
        ASSERT_EQ(conflict.ConflictType, expected);
        ASSERT_TRUE(backend->HaveUserConflict());
        UserInventory inventory = UserInventory::CreateInstance(conflict.Inventory, true);
        UserDataHandler::TakeServerProgress(*shared, conflict.ConflictType, conflict.GUID, inventory);
        ShowMap(2);
        // The running economy still holds the progress that was just given up, so this save is the
        // one that could write it back over the server's copy. Callers look at the balance after
        // the reboot to see that it did not.
        economy->Save();
        UserPrefs::Save();
        Reboot();
    }

    /// Runs `sequence` once for each file operation in it, which either fails or is the last moment of the
    /// process, then reboots and calls `check`.
    void BreakEveryFileOperation(const std::function<void(const std::string& name)>& prepare,
                                 const std::function<void()>& sequence, const std::function<void()>& check) {
        AllowError("Could not save");
        // Two passes over the same operations. A kill refuses the chosen operation and all that
        // follow until the flag is cleared, while a failure refuses that one alone and lets the
        // game carry on, which takes it down other paths.
        for (const bool isKill : {true, false}) {
            int count = 1;
            // The number of operations is not known beforehand, so each run measures it for the
            // next. A run that reaches operation `broken` leaves count at broken + 1 or more, and
            // the loop goes on. If three operations are counted, runs 0, 1 and 2 break one each,
            // run 3 breaks none, and 4 > 3 ends it. Starting count at 1 only lets the first run
            // begin.
            for (int broken = 0; broken <= count; ++broken) {
                const std::string name = fmt::format("{}-{}", isKill ? "kill" : "fail", broken);
                SCOPED_TRACE(name);
                prepare(name);
                // Reset after prepare, so that operation 0 is the first one of the sequence and
                // not one of the setup.
                count = 0;
                Files::SetGate([&](auto, auto) {
                    const bool isBroken = count++ == broken;
                    isKilled |= isKill && isBroken;
                    return !isBroken && !isKilled;
                });
                sequence();
                // Cleared before the reboot, which stands for a new process. Left set, it would
                // have the gate refuse that process's writes too, and ShowMap in the check would
                // return without running a frame.
                isKilled = false;
                Reboot();
                EXPECT_FALSE(UserDataHandler::corruptedDataFound);
                check();
            }
            // Guards against a loop that ended early because the sequence hardly touched the disk,
            // in which case the checks above would have passed without testing anything.
            EXPECT_GE(count, 2);
        }
    }

private:
    /// Nothing reaches the disk or the server any more.
    bool isKilled = false;
};

TEST_F(UploadTest, UploadsWaitForTheMapSurviveAKillAndGoInOrder) {
    Boot();
    ASSERT_TRUE(Queue(900));
    economy->AddCoins(5);
    ASSERT_TRUE(Queue(800));
    // An inventory saved while uploads wait must not overtake them. It does not go out now, and it
    // is not among the two requests counted after the reboot either. The 5 coins that the server
    // ends with come from the inventory queued with the second run.
    uploads->SaveInventory("held back");
    RunSeconds(1);
    Settle();
    EXPECT_TRUE(Requests().empty());

    Reboot();
    ShowMap(1);
    EXPECT_EQ(Requests().size(), 2);
    // Upload files are numbered from 1, and the index holds the last number dealt with and how
    // many wait after it. Two sent uploads leave 2 and 0, so the numbers do not start over when
    // the queue runs empty.
    EXPECT_EQ(Crypto::ConvertFromSecuredText(UserPrefs::GetString("ProgressQueue")),
              R"({"lastProcessedFile":2,"filesCount":0})");
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder / "Progress"));
    EXPECT_EQ(Leaderboard().UserTime, 800);
    EXPECT_EQ(CoinsOnServer(), 5);
}

TEST_F(UploadTest, AnUnconfirmedUploadIsSentAgainEveryThirtySeconds) {
    Boot();
    ASSERT_TRUE(Queue(900));
    AllowError("could not be parsed");
    std::size_t sent = 0;
    // Three answers that confirm nothing: no text, text that is no JSON, and well-formed JSON that
    // reports no success. In each round the upload goes out in the first second on the map and not
    // again in the next 28.5. The last second is spent off the map and takes the wait past 30 s,
    // so the next round sends at once.
    for (const char* body :
         {"", "garbage", R"({"OperationStatus":1,"Content":{"OperationData":{"Success":false}}})"}) {
        AnswerWith(body);
        ShowMap(1);
        EXPECT_EQ(Requests().size(), ++sent);
        ShowMap(28.5);
        EXPECT_EQ(Requests().size(), sent);
        RunSeconds(1);
    }
    AnswerWith(std::nullopt);
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
}

TEST_F(UploadTest, AnUploadThatTheServerRefusesIsDroppedAndTheNextOneGoesWithTheInventory) {
    AllowError("could not be parsed");
    Establish("phone", "", 100);
    ASSERT_TRUE(Queue(900'000)) << "longer than any run, so the server turns it down";
    economy->AddCoins(5);
    ASSERT_TRUE(Queue(800));

    // Failures that may pass another time keep the upload at the head.
    using Answer = LoopbackListener::Answer;
    // What decides is who refuses and why, not the status alone. The 400 here has a web page for
    // its body and keeps the upload, while a 400 in the server's own form of refusal drops it, as
    // the log test below shows.
    const Answer retried[] = {
        Answer::Refusal(500, "the database is locked"),
        Answer::Refusal(404, "there is no such operation"),
        Answer::Refusal(429, "too many requests"),
        {.status = 400, .body = "<html>Bad Request</html>"},
    };
    for (const Answer& answer : retried) {
        SCOPED_TRACE(answer.status);
        AnswerWith(answer);
        ShowMap(1);
        EXPECT_EQ(uploads->GetProgressQueueLength(), 2);
        // Waits out the retry interval, or the next answer in the list would never be asked for
        // and its round would pass on the leftover state of this one.
        RunSeconds(BackendProgressManager::retryInterval);
    }
    AnswerWith(std::nullopt);
    // Nothing is expected to listen on port 1, so the connection itself fails. The real address is
    // kept to be put back below, and each change is followed by a reboot so that the game starts
    // with it.
    const std::string address = std::exchange(serverAddress, "http://127.0.0.1:1/");
    Reboot();
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 2) << "nor does a lost connection";
    EXPECT_EQ(CountLogged("refuses"), 0);

    serverAddress = address;
    Reboot();
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
    EXPECT_EQ(CountLogged("no run lasts 900000 ms"), 1);
    EXPECT_EQ(CountLogged("level 1 in 900000 ms"), 1);
    EXPECT_EQ(Leaderboard().UserTime, 800);
    // 100 coins from Establish and the 5 added before the second run was queued. Dropping the
    // refused upload loses no progress, because the next one carries the whole inventory as it was
    // later.
    EXPECT_EQ(CoinsOnServer(), 105);
    economy->AddCoins(1);
    uploads->SaveInventory(economy->GetUserInventoryJson());
    Settle();
    EXPECT_EQ(CoinsOnServer(), 106) << "the inventory goes once the queue is empty";
}

TEST_F(UploadTest, ARefusedAccountKeepsTheUploadAndAStoredNameGoesCleaned) {
    Establish("phone", "", 100);
    // As an older game let it in, and queued it with the run.
    static_cast<Economy&>(*economy).Debug_GetUserInvetory().SetPlayerName("Ali\u200F");
    ASSERT_TRUE(Queue(900));
    // Kept to be put back below. With an empty install ID the server turns the sender away, and
    // the upload must then wait, unlike a run that the server refuses for what it contains. The
    // log check for "refuses" tells the two apart.
    const std::string installID = backend->GetLoginData().InstallID;
    backend->Debug_SetInstallID("");
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 1) << "the server refuses whoever sends it, not the run";

    RunSeconds(BackendProgressManager::retryInterval);
    backend->Debug_SetInstallID(installID);
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
    EXPECT_EQ(CountLogged("refuses"), 0);
    const auto board = Leaderboard();
    EXPECT_EQ(board.UserTime, 900);
    EXPECT_EQ(Ask<ResponseContentGetRaceData>(&Backend::GetRace, board.UserRaceId).value().Race->UserName,
              "Ali");
}

TEST_F(UploadTest, AServersCopyWhoseNameHidesACharacterIsTakenCleaned) {
    Establish("phone", "ada", 100);
    // Sets the name on the inventory itself, so that a character that shows as nothing, here the
    // right-to-left override U+202E, gets into the stored copy. The tablet then takes that copy
    // over, and must show the plain name and still be able to send a run under it.
    static_cast<Economy&>(*economy).Debug_GetUserInvetory().SetPlayerName("Bob\u202E");
    uploads->SaveInventory(economy->GetUserInventoryJson());
    Settle();
    Establish("tablet", "ada", 7);
    TakeServerProgress(LoginConflictType::DeviceChange);
    EXPECT_EQ(economy->GetPlayerName(), "Bob");
    ASSERT_TRUE(Queue(900));
    ShowMap(1);
    EXPECT_EQ(Leaderboard().UserTime, 900);
}

TEST_F(UploadTest, WhatTheServerSaysReachesTheLogInBriefAndOnItsOwnLine) {
    Establish("phone", "", 100);
    ASSERT_TRUE(Queue(800));
    // Written raw, the line break would make the rest look like a log entry of its own, and the
    // escape sequence would clear a terminal that shows the log. The raw string below spells out
    // the same characters with backslashes, which is how the log is to show them.
    const std::string forgery = "\n[error] the inventory is lost\x1b[2J";
    const std::string escaped = R"(\n[error] the inventory is lost\x1b[2J)";
    // 3 << 20 is 3,145,728 characters. The log may quote the start of such a text and must give
    // its full size instead of the rest: the checks at the end want "bytes in all" twice, once for
    // each answer, and no stretch of 1000 x's anywhere.
    const std::string padding(3 << 20, 'x');

    // A reply that is no JSON, and a refusal whose message is megabytes long.
    AnswerWith("<html>" + forgery + padding);
    ExpectError("Backend response could not be parsed: <html>" + escaped + "xxx");
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 1);
    RunSeconds(BackendProgressManager::retryInterval);
    AnswerWith(LoopbackListener::Answer::Refusal(400, forgery + padding));
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
    EXPECT_EQ(CountLogged("(400: " + escaped + "xxx"), 1);

    EXPECT_EQ(CountLogged("bytes in all"), 2);
    EXPECT_EQ(CountLogged(padding.substr(0, 1000)), 0);
    EXPECT_EQ(CountLogged("\x1b"), 0);
    EXPECT_EQ(CountLogged("\n[error]"), 0);
}

TEST_F(UploadTest, ADamagedInventoryIsTakenFromTheNewestUploadAndTheQueueIsKept) {
    // The entry as the file is to hold it; with none, the stored text with its last digit changed.
    const struct {
        const char* name;
        const char* entry;
        /// The player has given the waiting uploads' inventories up for the server's copy.
        bool isGivenUp = false;
    } cases[] = {
        {"flipped", nullptr},
        {"object", R"({"a":1})"},
        {"null", "null"},
        {"array", "[1]"},
        {"number", "5"},
        {"empty", R"("")"},
        {"given up", R"("")", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto [times, coins, stars, levels] = EarnTwoBests(each.name);
        // Given up, the queued inventories may no longer stand in for the damaged one. The device
        // then starts with 0 coins and 0 stars instead of taking back progress that the player has
        // already traded for the server's.
        if (each.isGivenUp) uploads->SupersedeQueuedInventories();
        std::string stored = UserPrefs::GetString("UserInventory");
        // Swaps the last character for one that surely differs: a '0' becomes '1', and anything
        // else becomes '0'. The text keeps its length and the file stays valid JSON, so only the
        // entry's own check can notice.
        stored.back() = stored.back() == '0' ? '1' : '0';
        UserPrefs::SetString("UserInventory", each.entry ? "in its place" : stored);
        ASSERT_TRUE(UserPrefs::Save());
        std::string text = Files::Read(Application::DataFolder() / "preferences.json").value();
        // SetString stores text only, so a placeholder goes in first and is then replaced in the
        // file. The 14 characters are the 12 of the placeholder and its two quotes, which must go
        // as well for null, 5 or [1] to stand there as JSON values and not as strings.
        if (each.entry) text.replace(text.find(R"("in its place")"), 14, each.entry);
        // In the previous file too, which would otherwise stand in for it.
        for (const char* name : {"preferences.json", "preferences.json.previous"})
            ASSERT_TRUE(Files::Write(Application::DataFolder() / name, text));
        const int races = Leaderboard().RaceCount;
        const int damageLines = CountLogged("\"UserInventory\" is damaged");

        Reboot();
        EXPECT_EQ(CountLogged("\"UserInventory\" is damaged"), damageLines + 1);
        EXPECT_TRUE(UserDataHandler::IsAwaitingServerCopy());
        EXPECT_EQ(uploads->GetProgressQueueLength(), 2);
        EXPECT_EQ(economy->GetCoins(), each.isGivenUp ? 0 : coins);
        EXPECT_EQ(economy->GetTotalNumberOfStars(), each.isGivenUp ? 0 : stars);
        if (each.isGivenUp) continue;

        ShowMap(1);
        EXPECT_EQ(Leaderboard().RaceCount, races) << "nothing goes before the player has chosen";
        // As the player's choice of the device's copy does.
        UserDataHandler::KeepDeviceProgress();
        ShowMap(1);
        EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
        EXPECT_EQ(Leaderboard().UserTime, times[1]);
        EXPECT_EQ(CoinsOnServer(), coins);
    }
}

TEST_F(UploadTest, ADamagedPreferencesFileCostsOnlyItselfAndTheQueuedUploadsGoToTheSameAccount) {
    for (const Damage& damage : textDamages) {
        SCOPED_TRACE(damage.name);
        const Earned earned = EarnTwoBests(damage.name);
        // Noted before the damage, to show at the end that the uploads went to the account that
        // earned them and not to a new one.
        const std::string guid = backend->GetLoginData().GUID;
        ASSERT_FALSE(guid.empty());
        const std::filesystem::path file = Application::DataFolder() / "preferences.json";
        ASSERT_TRUE(Files::Write(file, damage.apply(Files::Read(file).value())));
        const int races = Leaderboard().RaceCount;
        const int fallbacks = CountLogged("as it was one save earlier");
        const int uncounted = CountLogged("did not count it");

        Reboot();
        EXPECT_EQ(CountLogged("as it was one save earlier"), fallbacks + 1);
        // One save earlier, the second best was not yet counted: its file brings it back.
        EXPECT_EQ(CountLogged("did not count it"), uncounted + 1);
        ExpectKept(earned);
        EXPECT_EQ(economy->GetUserLevelData(1)->bestTime, earned.times[1]);
        // The save that was lost may have reached the server, whose copy is offered first.
        EXPECT_TRUE(UserDataHandler::IsAwaitingServerCopy());
        UserDataHandler::KeepDeviceProgress();
        ExpectSentOnMap(earned, races);
        EXPECT_EQ(backend->GetLoginData().GUID, guid);
    }
}

TEST_F(UploadTest, WithThePreferencesLostTheQueuedUploadsKeepTheProgress) {
    AllowError("is damaged");
    for (const Damage& damage : textDamages) {
        SCOPED_TRACE(damage.name);
        const Earned earned = EarnTwoBests(damage.name);
        // With both files damaged, no saved inventory, index or id is left to start from. What the
        // device shows afterwards can only come from the upload files, each of which carries the
        // inventory of its moment.
        for (const char* name : {"preferences.json", "preferences.json.previous"}) {
            const std::filesystem::path file = Application::DataFolder() / name;
            ASSERT_TRUE(Files::Write(file, damage.apply(Files::Read(file).value())));
        }
        const int races = Leaderboard().RaceCount;

        Reboot();
        EXPECT_EQ(CountLogged("counted anew"), &damage == &textDamages[0] ? 1 : 2);
        ExpectKept(earned);
        // As after a damaged inventory, the server's copy is offered first; with the ids gone, a new
        // account's.
        EXPECT_TRUE(UserDataHandler::IsAwaitingServerCopy());
        UserDataHandler::KeepDeviceProgress();
        ExpectSentOnMap(earned, races);
    }
}

TEST_F(UploadTest, AnUploadWhoseFileCannotBeWrittenWaitsInThePreferencesAndGoesFromThere) {
    AllowError("Could not save");
    Establish("phone", "", 100);
    // A plain file where the folder of the uploads belongs makes every attempt to write an upload
    // there fail. Queue must still report success, because the upload is kept in the preferences
    // instead.
    ASSERT_TRUE(Files::Write(BackendProgressManager::filePath(), "in the way"));
    const std::vector<int> times = QueueTwoBests();
    int coins = economy->GetCoins();
    Reboot();
    EXPECT_EQ(economy->GetUserLevelData(1)->bestTime, times[1]);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 2);
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
    EXPECT_EQ(Leaderboard().UserTime, times[1]);
    EXPECT_EQ(CoinsOnServer(), coins) << "in order, the newest last";
    Reboot();
    EXPECT_FALSE(UserPrefs::HasKey(BackendProgressManager::ppKeyPending)) << "nor do they stay in the file";
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);

    // The numbers that they would have had are spent, as those of sent files are.
    ASSERT_TRUE(Files::Remove(BackendProgressManager::filePath()));
    economy->AddCoins(1);
    ASSERT_TRUE(Queue(times[1]));
    EXPECT_TRUE(Files::Exists(BackendProgressManager::filePath() / "3"));
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
    EXPECT_EQ(CoinsOnServer(), ++coins);
    economy->AddCoins(1);
    uploads->SaveInventory(economy->GetUserInventoryJson());
    Settle();
    EXPECT_EQ(CoinsOnServer(), ++coins) << "the inventory goes once nothing waits";
}

TEST_F(UploadTest, DamagedUploadsThatWaitInThePreferencesGiveWayToThePreviousFiles) {
    AllowError("Could not save");
    Establish("phone", "", 100);
    ASSERT_TRUE(Files::Write(BackendProgressManager::filePath(), "in the way"));
    const std::vector<int> times = QueueTwoBests();
    const int coins = economy->GetCoins();
    ASSERT_TRUE(UserPrefs::Save());
    const std::filesystem::path file = Application::DataFolder() / "preferences.json";
    Json::Value json = Json::Parse(Files::Read(file).value());
    const std::string pending = json[BackendProgressManager::ppKeyPending].get<std::string>();
    // Half of the entry is cut away while the file around it stays valid JSON, so the damage shows
    // only when the entry itself is read. The second upload has no file of its own here. Falling
    // back one save therefore loses it for good, though the device keeps its coins and its best
    // time, and the server ends with the first time.
    json[BackendProgressManager::ppKeyPending] = pending.substr(0, pending.size() / 2);
    ASSERT_TRUE(Files::Write(file, Json::Print(json, Json::Layout::Indented)));
    ASSERT_TRUE(Files::Remove(BackendProgressManager::filePath()));

    Reboot();
    EXPECT_EQ(CountLogged("upload index is damaged in preferences.json, and is taken from"), 1);
    EXPECT_EQ(economy->GetCoins(), coins);
    EXPECT_EQ(economy->GetUserLevelData(1)->bestTime, times[1]);
    UserDataHandler::KeepDeviceProgress();
    ShowMap(1);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
    // One save earlier, only the first best waited.
    EXPECT_EQ(Leaderboard().UserTime, times[0]);
}

TEST_F(UploadTest, AnUploadThatCannotBeReadForAMomentIsSentAtTheNextTry) {
    using Path = std::filesystem::path;
    // Shared by the two lambdas of the last case: the one that fails the file keeps its text here,
    // and the one that mends it writes the same text back. The read faults need no mending, since
    // a count of 1 is used up by the first read.
    std::string text;
    const struct {
        const char* name;
        std::function<void(const Path& file)> fail;
        std::function<void(const Path& file)> mend;
        const char* reason;
    } cases[] = {
        {"EIO once", [](const Path& file) { FailReadsOf(file, std::errc::io_error, 1); }, [](const Path&) {},
         "Input/output error"},
        {"EMFILE once", [](const Path& file) { FailReadsOf(file, std::errc::too_many_files_open, 1); },
         [](const Path&) {}, "Too many open files"},
        {"a folder in its place",
         [&](const Path& file) {
             text = Files::Read(file).value();
             ASSERT_TRUE(Files::Remove(file) && Files::CreateFolder(file));
         },
         [&](const Path& file) {
             std::filesystem::remove(file);
             ASSERT_TRUE(Files::Write(file, text));
         },
         "Invalid argument"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Earned earned = EarnTwoBests(each.name);
        const int races = Leaderboard().RaceCount;
        Reboot();
        const Path file = BackendProgressManager::filePath() / "1";
        // Set after the reboot, so that the read that fails is the one made to send the upload and
        // not one made by the start. The file is that of the first upload, and the second must
        // wait behind it: the queue still holds 2 afterwards.
        each.fail(file);
        ShowMap(1);
        EXPECT_EQ(CountLogged(fmt::format("{} cannot be read: {}: it is tried again in 30 s", file.string(),
                                          each.reason)),
                  1);
        EXPECT_EQ(CountLogged("never to be sent"), 0);
        EXPECT_EQ(uploads->GetProgressQueueLength(), 2);
        each.mend(file);
        RunSeconds(BackendProgressManager::retryInterval);
        ExpectSentOnMap(earned, races);
    }
}

TEST_F(UploadTest, ADamagedUploadCostsOnlyItselfAndADamagedIndexNothing) {
    const auto cut = [](const std::filesystem::path& file) {
        ASSERT_TRUE(Files::Write(file, Files::Read(file).value().substr(0, 50)));
    };
    // The text is captured by value because the returned lambda outlives this call. Its save turns
    // the undamaged file into the previous one, and the start takes the index from there, so both
    // uploads still go and nothing is lost.
    const auto damageIndex = [](const std::string& text) {
        return [text](const auto&) {
            UserPrefs::SetString("ProgressQueue", UserPrefs::GetString("ProgressQueue") + text);
            ASSERT_TRUE(UserPrefs::Save());
        };
    };
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& queue)> damage;
        const char* finding;
        /// Which of the two runs still reaches the server.
        std::optional<int> sent;
        /// The damage comes after the start, while the game runs.
        bool isWhileRunning = false;
        /// The start goes on from an older copy, and the server's is offered first.
        bool isRecovery = false;
    } cases[] = {
        {"cut", [&](const auto& queue) { cut(queue / "1"); }, "Progress/1 fails its digest", 1},
        {"cut while running", [&](const auto& queue) { cut(queue / "1"); }, "Progress/1 fails its digest", 1,
         true},
        {"removed while running", [](const auto& queue) { ASSERT_TRUE(Files::Remove(queue / "1")); },
         "Progress/1 cannot be read: No such file or directory", 1, true},
        {"index", damageIndex("0"), "upload index is damaged in preferences.json, and is taken from", 1,
         false, true},
        {"index deleted",
         [](const auto&) {
             UserPrefs::DeleteKey("ProgressQueue");
             ASSERT_TRUE(UserPrefs::Save());
         },
         "upload index is missing in preferences.json, and is taken from", 1, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto [times, coins, stars, levels] = EarnTwoBests(each.name);
        // Damage done before the reboot is met by the start, damage done after it by the running
        // game when it comes to send the file. In both cases the log must name the finding exactly
        // once more.
        if (!each.isWhileRunning) each.damage(BackendProgressManager::filePath());
        const int races = Leaderboard().RaceCount;
        const int findings = CountLogged(each.finding);

        Reboot();
        EXPECT_EQ(economy->GetCoins(), coins);
        EXPECT_EQ(economy->GetTotalNumberOfStars(), stars);
        EXPECT_EQ(economy->GetUnlockedLevelsCount(), levels);
        if (each.isWhileRunning) each.damage(BackendProgressManager::filePath());
        EXPECT_EQ(UserDataHandler::IsAwaitingServerCopy(), each.isRecovery);
        UserDataHandler::KeepDeviceProgress();
        ShowMap(1);
        EXPECT_EQ(CountLogged(each.finding), findings + 1);
        EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
        // Sent on its own once the queue is empty, so the server ends with the full balance
        // whichever of the uploads was lost.
        uploads->SaveInventory(economy->GetUserInventoryJson());
        Settle();
        EXPECT_EQ(CoinsOnServer(), coins);
        const auto board = Leaderboard();
        EXPECT_EQ(board.RaceCount, races + (each.sent ? 1 : 0));
        if (each.sent) {
            EXPECT_EQ(board.UserTime, times[*each.sent]);
        }
    }
}

TEST_F(UploadTest, ADeviceChangeCanKeepEitherSide) {
    Establish("phone", "ada", 100);
    // The second device of the same user gets no GUID while the conflict is open, and its 7 coins
    // are not stored. Its run waits through the conflict and still counts once the server's copy
    // has been taken, but the inventory that travels with the run must not, or the server would go
    // from 100 back to 7.
    Establish("tablet", "ada", 7);
    EXPECT_EQ(backend->GetLoginData().GUID, "");
    ASSERT_TRUE(Queue(900));
    ShowMap(1);
    EXPECT_EQ(Leaderboard().RaceCount, 0) << "nothing is stored in a conflict";
    TakeServerProgress(LoginConflictType::DeviceChange);
    EXPECT_EQ(economy->GetCoins(), 100);
    ShowMap(1);
    EXPECT_EQ(Leaderboard().UserTime, 900);
    EXPECT_EQ(CoinsOnServer(), 100) << "the queued run must not bring back the discarded inventory";

    Establish("laptop", "ada", 9);
    // The opposite choice: the laptop keeps its own copy, and the server takes over its 9 coins
    // with the next save.
    backend->SolveConflict(LoginConflictType::DeviceChange, true);
    Settle();
    uploads->SaveInventory(economy->GetUserInventoryJson());
    Settle();
    EXPECT_EQ(CoinsOnServer(), 9);

    // The phone was the account's first device and has since been overtaken by the laptop. Its
    // conflict is therefore an Update and not a DeviceChange, and taking the server's copy settles
    // it: 9 coins and no conflict left.
    BootDevice("phone");
    TakeServerProgress(LoginConflictType::Update);
    EXPECT_EQ(economy->GetCoins(), 9);
    EXPECT_EQ(CheckConflict().ConflictType, LoginConflictType::None);
}

TEST_F(UploadTest, TheProgressThatTheServersCopyReplacesIsKeptAsABackup) {
    Establish("phone", "ada", 1500);
    // Adds just the price of the level, so buying it brings the balance back to 1500. The backup
    // can then be told from the laptop's empty copy by both its coins and its 2 levels.
    economy->AddCoins(economy->GetLevelDetails(2).price);
    ASSERT_TRUE(economy->BuyLevel(2));
    // Another device takes the account over with nothing.
    Establish("laptop", "ada", 0);
    backend->SolveConflict(LoginConflictType::DeviceChange, true);
    Settle();
    uploads->SaveInventory(economy->GetUserInventoryJson());
    Settle();

    BootDevice("phone");
    TakeServerProgress(LoginConflictType::Update);
    EXPECT_EQ(economy->GetCoins(), 0);
    EXPECT_EQ(economy->GetUnlockedLevelsCount(), 1);
    const UserInventory backup =
        UserInventory::CreateInstance(UserPrefs::GetString("UserInventoryBackup"), true);
    EXPECT_FALSE(backup.corrupted);
    EXPECT_EQ(backup.GetCoins(), 1500);
    EXPECT_EQ(backup.GetLevelsCount(), 2);
}

TEST_F(UploadTest, AUserChangeDropsTheOtherUsersUploads) {
    Establish("phone", "ada", 100);
    Establish("tablet", "bob", 7);
    // Queued by bob on the tablet before ada signs in there. Unlike a run that the same user
    // queued on another device, it must not go to her account, so the leaderboard stays empty.
    ASSERT_TRUE(Queue(900));
    signInId = "ada";
    Reboot();
    TakeServerProgress(LoginConflictType::UserChange);
    ShowMap(1);
    EXPECT_EQ(economy->GetCoins(), 100);
    EXPECT_EQ(CoinsOnServer(), 100);
    EXPECT_EQ(Leaderboard().RaceCount, 0);
    EXPECT_FALSE(backend->HaveUserConflict());
}

TEST_F(UploadTest, NoKillOrFailedWriteLosesProgressWhileSavingAndUploading) {
    std::vector<int> balances;
    BreakEveryFileOperation(
        [&](const std::string& name) { Establish(name, "", 100); },
        [&] {
            // The results of Queue are not checked, because in these runs a queueing may well
            // fail. What counts is the state found after the reboot.
            for (const double seconds : {1.5, 0.5}) Queue(Play(seconds).time);
            ShowMap(1);
        },
        [&] {
            balances.push_back(economy->GetCoins());
            // Coins and stars must belong to the same moment: 100 with none, 650 with 2 after the
            // first best, 950 with 3 after the second. For any other balance, at() throws and the
            // test fails, so a half-saved reward cannot pass.
            EXPECT_EQ(economy->GetTotalNumberOfStars(),
                      (std::map<int, int>{{100, 0}, {650, 2}, {950, 3}}.at(balances.back())));
            ShowMap(1);
            EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
            // A best that was kept kept its upload, whether its file could be written or not.
            const int bestTime = economy->GetUserLevelData(1)->bestTime;
            if (bestTime > 0) {
                EXPECT_THAT(Leaderboard().UserTime, testing::AllOf(testing::Gt(0), testing::Le(bestTime)));
            }
        });
    // Makes sure that the breaks fell before, between and after the two saves. If one of the three
    // balances never came up, the runs did not cover the whole sequence.
    EXPECT_THAT(balances, testing::IsSupersetOf({100, 650, 950}));
}

TEST_F(UploadTest, NoKillOrFailedWriteMixesTwoUsersProgress) {
    BreakEveryFileOperation(
        [&](const std::string& name) {
            // Users and devices carry the name of the run, as all runs share one server and would
            // otherwise meet the accounts of earlier ones.
            Establish("phone-" + name, "ada-" + name, 100);
            Establish("tablet-" + name, "bob-" + name, 7);
            Queue(900);
            signInId = "ada-" + name;
            Reboot();
        },
        [&] {
            const auto conflict = CheckConflict();
            UserInventory inventory = UserInventory::CreateInstance(conflict.Inventory, true);
            UserDataHandler::TakeServerProgress(*shared, conflict.ConflictType, conflict.GUID, inventory);
            Settle();
        },
        [&] {
            // The switch is all or nothing: either ada's 100 coins with bob's upload gone, or
            // bob's 7 with his upload still waiting and the conflict still open. Old coins with an
            // emptied queue, or new coins with bob's run still in it, would be a mixture. The
            // server keeps ada's 100 either way.
            const bool isTaken = economy->GetCoins() == 100;
            EXPECT_TRUE(isTaken || economy->GetCoins() == 7);
            EXPECT_EQ(uploads->GetProgressQueueLength(), isTaken ? 0 : 1);
            ShowMap(1);
            EXPECT_EQ(CheckConflict().ConflictType,
                      isTaken ? LoginConflictType::None : LoginConflictType::UserChange);
            EXPECT_EQ(CoinsOnServer(), 100);
        });
}

/// A device that has earned two bests whose uploads wait, kept once and copied for each case, as the world
/// finds such a folder: damaged, cut short, with something else in a file's place, or read with failures.
class DataFolderTest : public UploadTest {
protected:
    using Path = std::filesystem::path;

    /// How a case leaves the folder: what the start should find, and what the player should then have.
    struct Outcome {
        /// The start stops, touching nothing, until the folder is put right.
        bool isStopped = false;
        /// The ids are lost with both copies of the preferences, and the server gives new ones.
        bool isNewAccount = false;
        /// Which of the two bests reaches the server, where the other's file is gone.
        int sentBest = 1;
        /// The uploads whose files are still there to be sent.
        int uploads = 2;
        /// Whether the start went on from an older copy, and so offers the server's first.
        std::optional<bool> isRecovery;
    };

    DataFolderTest() {
        AllowError("is damaged");
        AllowError("Could not save");
        earned = EarnTwoBests("base");
        guid = backend->GetLoginData().GUID;
        EXPECT_FALSE(guid.empty());
        // The game is shut down before the folder is copied, so that the snapshot is a device at
        // rest. The tests shut each case down in the same order before the next one starts.
        shared.reset();
        engine.reset();
        std::filesystem::copy(dataFolder / "base", snapshot, std::filesystem::copy_options::recursive);
    }

    /// A fresh copy of the device to damage, with no engine on it.
    Path Copy(const std::string& name) {
        const Path device = dataFolder / name;
        // An existing file in the target is an error for this copy, so each case needs a folder
        // name of its own, and "base" and "snapshot" are taken.
        std::filesystem::copy(snapshot, device, std::filesystem::copy_options::recursive);
        sentBeforeCase = CountUploadsSent();
        return device;
    }

    /// Starts the device. False when the start stops, as for a file that cannot be read.
    bool Start(const std::string& name) {
        try {
            BootDevice(name);
            return true;
        } catch (const std::runtime_error& error) {
            // Only a start that stops over a file it cannot read counts as a proper stop. A
            // runtime_error with another message fails the test here, and exceptions of other
            // kinds pass through to the caller.
            EXPECT_THAT(error.what(), testing::AnyOf(testing::HasSubstr("Cannot read"),
                                                     testing::HasSubstr("cannot be read")));
            return false;
        }
    }

    /// After any start, the player keeps what this device shows, as the choice of its copy does: nothing
    /// shown as earned is missing, no coin is made, no upload is deleted unsent, and all go under one
    /// account.
    void ExpectPromisesKept(const Outcome& outcome) {
        EXPECT_EQ(economy->GetCoins(), earned.coins);
        EXPECT_EQ(economy->GetTotalNumberOfStars(), earned.stars);
        EXPECT_EQ(economy->GetUnlockedLevelsCount(), earned.levels);
        EXPECT_EQ(economy->GetUserLevelData(1)->bestTime, earned.times[1]);
        // All cases share one leaderboard, on which each account has one race however many uploads
        // it sends. A case that gets a new account raises the expected count by one for itself and
        // for every case after it.
        accounts += outcome.isNewAccount ? 1 : 0;
        if (!outcome.isNewAccount) {
            EXPECT_EQ(backend->GetLoginData().GUID, guid);
        }
        if (outcome.isRecovery) {
            EXPECT_EQ(UserDataHandler::IsAwaitingServerCopy(), *outcome.isRecovery);
        }
        UserDataHandler::KeepDeviceProgress();
        // Several rounds, each followed by the wait for the next retry, because an upload that
        // cannot be read is tried a number of times before it is set aside and the one behind it
        // gets its turn. The limit of 8 keeps a stuck queue from running for ever.
        for (int tries = 0; tries < 8 && uploads->GetProgressQueueLength() > 0; ++tries) {
            ShowMap(1);
            RunSeconds(BackendProgressManager::retryInterval);
        }
        EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
        // Once, or again where the disk kept no word that the server took it.
        EXPECT_GE(CountUploadsSent() - sentBeforeCase, outcome.uploads) << "none is deleted unsent";
        uploads->SaveInventory(economy->GetUserInventoryJson());
        Settle();
        const auto board = Leaderboard();
        // The account's best of all the cases so far.
        EXPECT_LE(board.UserTime, earned.times[outcome.sentBest]);
        EXPECT_EQ(board.RaceCount, accounts) << "each account has one race";
        EXPECT_EQ(CoinsOnServer(), earned.coins);
        economy->Save();
        EXPECT_TRUE(UserPrefs::Save()) << "and the game saves on";
    }

    // Counts the requests that arrived and not those that the server confirmed, so an upload that
    // is sent twice counts twice.
    std::size_t CountUploadsSent() {
        return std::ranges::count(Requests(), std::string("api/saveprogress"), &Received::path);
    }

    /// Rewrites the preferences file of the device as JSON.
    static void EditPreferences(const Path& device, const std::function<void(Json::Value&)>& edit) {
        Json::Value json = Json::Parse(Files::Read(device / "preferences.json").value());
        edit(json);
        ASSERT_TRUE(Files::Write(device / "preferences.json", Json::Print(json, Json::Layout::Indented)));
    }

    /// Puts something that is no file in the file's place, keeping the file's text for later.
    static std::string Obstruct(const Path& file, const std::string& kind) {
        std::string text = Files::Read(file).value_or("");
        std::filesystem::remove(file);
        // The inner folder keeps the obstruction from being empty, so that simply removing it does
        // not work.
        if (kind == "folder") std::filesystem::create_directories(file / "inner");
        if (kind == "pipe") {
            // Opening a pipe that nobody writes to blocks the reader, and reading /dev/zero never
            // ends, so a start that opened either like a plain file would hang. This is an EXPECT
            // because ASSERT returns without a value, which a method that returns a string does
            // not allow.
            EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
        }
        if (kind == "device") std::filesystem::create_symlink("/dev/zero", file);
        return text;
    }

    static void PutBack(const Path& file, const std::string& text) {
        // Takes away a folder with all that is in it, but of a link only the link itself, so the
        // device it points to is left alone.
        std::filesystem::remove_all(file);
        ASSERT_TRUE(Files::Write(file, text));
    }

    Earned earned;
    std::string guid;
    // Starts at 1 for the account of the base device, which the copies share as long as their ids
    // survive.
    int accounts = 1;
    std::size_t sentBeforeCase = 0;

private:
    const Path snapshot = dataFolder / "snapshot";
};

TEST_F(DataFolderTest, EveryDamageOfThePreferencesCostsNothingThatAnotherCopyHolds) {
    // Each row is damaged as one unit. A null in the second place means that the entry is damaged
    // alone, and the loops below skip it.
    const char* const parts[][2]{{"UserInventory", nullptr},
                                 {"ProgressQueue", nullptr},
                                 {"UserGUID", "UserInstallID"},
                                 {"UserInstallID", nullptr}};
    const Json::Value wrongTypes[]{5, Json::Value::object(), Json::Value::array({1}), nullptr, true};
    struct Case {
        std::string name;
        std::function<void(const Path& device)> damage;
        // Most damage makes the start fall back on another copy, so that is the default here. A
        // case that names its own outcome replaces all of it: an empty one leaves isRecovery
        // unset, and either answer then passes.
        Outcome outcome{.isRecovery = true};
    };
    std::vector<Case> cases;
    for (const auto& part : parts) {
        const std::string name = part[1] ? fmt::format("{} and {}", part[0], part[1]) : part[0];
        const auto each = [&](const std::function<void(Json::Value & value)>& change) {
            // Nothing is edited yet. The lambda holds copies of the keys and of the change, and
            // runs later on the folder of its own case.
            return [=](const Path& device) {
                EditPreferences(device, [&](Json::Value& json) {
                    for (const char* key : part)
                        if (key) change(json[key]);
                });
            };
        };
        cases.push_back({name + " missing", [=](const Path& device) {
                             EditPreferences(device, [&](Json::Value& json) {
                                 for (const char* key : part)
                                     if (key) json.erase(key);
                             });
                         }});
        for (const Json::Value& wrong : wrongTypes)
            cases.push_back(
                {name + " as " + Json::Print(wrong), each([=](Json::Value& value) { value = wrong; })});
        cases.push_back({name + " with a bad byte", each([](Json::Value& value) {
                             std::string text = value.get<std::string>();
                             text[text.size() / 2] = '#';
                             value = text;
                         })});
    }
    const auto rewrite = [](const char* file, std::function<std::string(const std::string&)> change) {
        return [=](const Path& device) {
            ASSERT_TRUE(Files::Write(device / file, change(Files::Read(device / file).value())));
        };
    };
    cases.push_back({"the file removed",
                     [](const Path& device) { ASSERT_TRUE(Files::Remove(device / "preferences.json")); }});
    // A file numbered far away from the two that wait, 1 and 2. It must neither stop the start nor
    // get in the way of those two, and whether the server's copy is offered is left open.
    cases.push_back(
        {"a stray upload file far beyond the others",
         [](const Path& device) { ASSERT_TRUE(Files::Write(device / "Progress/5000000", "stray")); },
         {}});
    for (const char* whole : {"{}", "[]", ""})
        cases.push_back({fmt::format("the file as '{}'", whole),
                         rewrite("preferences.json", [=](auto&) { return std::string(whole); })});
    for (const double part : {0.01, 0.25, 0.5, 0.75, 0.99}) {
        cases.push_back(
            {fmt::format("the file cut at {}", part), rewrite("preferences.json", [=](auto& text) {
                 // The cast rounds down, so a text of 1000 characters cut at 0.25 keeps 250. At
                 // 0.99 only the tail is lost, with the closing brace that makes the rest valid
                 // JSON.
                 return text.substr(0, static_cast<std::size_t>(text.size() * part));
             })});
    }
    for (const Damage& damage : textDamages) {
        cases.push_back({std::string("the previous file ") + damage.name,
                         rewrite("preferences.json.previous", damage.apply),
                         {.isRecovery = false}});
        cases.push_back({std::string("both files ") + damage.name,
                         [&damage, rewrite](const Path& device) {
                             rewrite("preferences.json", damage.apply)(device);
                             rewrite("preferences.json.previous", damage.apply)(device);
                         },
                         {.isNewAccount = true, .isRecovery = true}});
    }
    cases.push_back({"both files as {}",
                     [rewrite](const Path& device) {
                         for (const char* file : {"preferences.json", "preferences.json.previous"})
                             rewrite(file, [](auto&) { return std::string("{}"); })(device);
                     },
                     {.isNewAccount = true, .isRecovery = true}});

    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        SCOPED_TRACE(each.name);
        // The folder is named by number because the names of the cases contain quotes, braces and
        // spaces. The trace above carries the readable name.
        const std::string name = fmt::format("case-{}", index);
        each.damage(Copy(name));
        ASSERT_TRUE(Start(name));
        ExpectPromisesKept(each.outcome);
        shared.reset();
        engine.reset();
    }
}

TEST_F(DataFolderTest, SomethingInAFilesPlaceStopsTheStartOrWaitsAndNeverLosesTheRest) {
    // With either preferences file blocked the start must stop, since going on would mean deciding
    // without knowing what the file holds. A blocked upload only costs itself: without the first,
    // the second best still goes, and without the second, the first is the best that is left to
    // send.
    const struct {
        const char* file;
        Outcome outcome;
    } files[]{
        {"preferences.json", {.isStopped = true}},
        {"preferences.json.previous", {.isStopped = true}},
        {"Progress/1", {.uploads = 1}},
        {"Progress/2", {.sentBest = 0, .uploads = 1}},
    };
    int index = 0;
    for (const auto& [file, outcome] : files) {
        for (const char* kind : {"folder", "pipe", "device"}) {
            SCOPED_TRACE(fmt::format("a {} at {}", kind, file));
            const std::string name = fmt::format("case-{}", index++);
            const Path path = Copy(name) / file;
            const std::string text = Obstruct(path, kind);
            EXPECT_EQ(Start(name), !outcome.isStopped);
            const Path aside = dataFolder / name / "Progress.aside" / Path(file).filename();
            if (outcome.isStopped) {
                EXPECT_FALSE(Files::IsMissing(path)) << "untouched";
                PutBack(path, text);
                ASSERT_TRUE(Start(name));
            }
            ExpectPromisesKept(outcome);
            // The obstruction is moved out of the queue's way once the tries are used up, and the
            // log says so once. It must still be there under its own name in the other folder,
            // because it might be something that the player wants back.
            if (!outcome.isStopped) {
                EXPECT_FALSE(Files::IsMissing(aside)) << "set aside, never deleted";
                EXPECT_EQ(CountLogged(fmt::format("tries it is set aside as {}", aside.string())), 1);
            }
            shared.reset();
            engine.reset();
        }
    }
}

TEST_F(DataFolderTest, NoReadThatFailsOnceOrForGoodNorAKillAtAnyReadCostsAnything) {
    enum class Fault { Once, ForGood, Kill };
    // As saved, and one save behind, as a kill before the index that counts the second best leaves it.
    for (const bool isBehind : {false, true}) {
        const auto prepare = [&](const std::string& name) {
            const Path device = Copy(name);
            // The older file is put in place of the newer one, so the index counts the first best
            // only, while the file of the second already lies in its folder. The start has to find
            // it there.
            if (isBehind) {
                std::filesystem::copy_file(device / "preferences.json.previous", device / "preferences.json",
                                           std::filesystem::copy_options::overwrite_existing);
            }
            return device;
        };
        // The reads, links and syncs of one start and its uploads, in the device's folder.
        std::vector<Path> reads;
        const Path counted = prepare(fmt::format("counted-{}", isBehind));
        // The hook fails nothing here and only notes the paths in their order. The length of that
        // list is the number of cases below, and its entries give them readable names.
        Files::SetReadFault([&](Files::Operation, const Path& path) -> std::optional<std::errc> {
            if (path.string().starts_with(counted.string())) reads.push_back(path);
            return std::nullopt;
        });
        ASSERT_TRUE(Start(counted.filename()));
        ShowMap(1);
        Files::SetReadFault(nullptr);
        shared.reset();
        engine.reset();
        // Makes sure that the list is filled, as the loops below would pass without running a
        // single case on an empty one.
        ASSERT_GE(reads.size(), 4u);

        for (const Fault fault : {Fault::Once, Fault::ForGood, Fault::Kill}) {
            for (std::size_t broken = 0; broken < reads.size(); ++broken) {
                const std::string name =
                    fmt::format("fault-{}-{}-{} at {}", isBehind, static_cast<int>(fault), broken,
                                reads[broken].filename().string());
                SCOPED_TRACE(name);
                const Path device = prepare(name);
                std::size_t count = 0;
                std::optional<Path> failing;
                bool isKilled = false;
                Files::SetReadFault([&](Files::Operation, const Path& path) -> std::optional<std::errc> {
                    if (!path.string().starts_with(device.string())) return std::nullopt;
                    // Only reads in this device's folder are counted, so the number matches the
                    // list above. Once fails this read alone, ForGood also remembers its path and
                    // fails each later read of it, and Kill fails all reads from here on, while
                    // the gate below refuses the changes.
                    const bool isBroken = count++ == broken;
                    if (isBroken && fault == Fault::ForGood) failing = path;
                    isKilled |= isBroken && fault == Fault::Kill;
                    const bool fails = isBroken || isKilled || (failing && path == *failing);
                    return fails ? std::optional(std::errc::io_error) : std::nullopt;
                });
                Files::SetGate([&](auto, auto) { return !isKilled; });
                if (Start(name) && !isKilled) ShowMap(1);
                Files::SetReadFault(nullptr);
                Files::SetGate(nullptr);
                // The second start comes with all faults lifted and must succeed, whether the
                // first one ran through, stopped or was killed. The default outcome then asks for
                // the same account and for both uploads.
                ASSERT_TRUE(Start(name));
                ExpectPromisesKept({});
                shared.reset();
                engine.reset();
            }
        }
    }
}

TEST_F(DataFolderTest, AfterBothCopiesOfThePreferencesAreLostNoKillSendsAnUploadUnderTwoAccounts) {
    const auto loseBoth = [&](const std::string& name) {
        const Path device = Copy(name);
        for (const char* file : {"preferences.json", "preferences.json.previous"})
            ASSERT_TRUE(
                Files::Write(device / file, textDamages[1].apply(Files::Read(device / file).value())));
    };
    // Each step that changes the disk in such a start and the uploads after it, cut short by a kill.
    int count = 0;
    loseBoth("counted");
    // Lets everything through and only counts. The count covers the start, the player's choice and
    // the uploads, so a kill can be placed at each of these steps.
    Files::SetGate([&](auto, auto) { return ++count > 0; });
    ASSERT_TRUE(Start("counted"));
    UserDataHandler::KeepDeviceProgress();
    ShowMap(1);
    Files::SetGate(nullptr);
    // The base never uploaded; each case makes one account, whose race counts.
    accounts = 1;
    shared.reset();
    engine.reset();

    for (int killedAt = 0; killedAt < count; ++killedAt) {
        const std::string name = fmt::format("kill-{}", killedAt);
        SCOPED_TRACE(name);
        loseBoth(name);
        int steps = 0;
        // Kept in the test because the flag that ShowMap watches is private to its class. The
        // frames are therefore run by hand below, so that they stop as soon as this one is set.
        bool isKilled = false;
        Files::SetGate([&](auto, auto) {
            isKilled |= steps++ == killedAt;
            return !isKilled;
        });
        // The start must get through even when the kill falls within it and its changes to the
        // disk are refused.
        ASSERT_TRUE(Start(name));
        // As the player's choice of the device's copy does, before the kill or after it.
        UserDataHandler::KeepDeviceProgress();
        // Nothing reaches the server after the kill either.
        for (int frame = 0; frame < 600 && !isKilled; ++frame) {
            uploads->SetQueueProcessingEnabled(true);
            Http::SetLockstep(30.0);
            RunFrames();
        }
        uploads->SetQueueProcessingEnabled(false);
        Files::SetGate(nullptr);
        ASSERT_TRUE(Start(name));
        // Exactly one account more may have a race than before the case. Had the uploads from
        // before the kill gone to one new account and those after it to another, the leaderboard
        // would show two more, and the race count would not match.
        ExpectPromisesKept({.isNewAccount = true});
        shared.reset();
        engine.reset();
    }
}

}  // namespace

}  // namespace Brimo
