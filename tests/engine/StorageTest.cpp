/*
 * Exercises saved preferences, player settings, file access, the folder lock and the wall clock
 * against real files in dataFolder. The storage tests share one pattern: set values or write a
 * file by hand, break something, call Restart() to make the engine load again, then compare both
 * the values and the bytes left on disk. Preferences live in memory until Save() or Quit(), so the
 * order of set, save and restart decides what the next start finds. Failed starts surface as
 * exceptions from Restart(), and engine.reset() comes first where files must be rearranged with no
 * engine running.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "support/Damage.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace Brimo {
namespace {

namespace fs = std::filesystem;

class StorageTest : public EngineTest {
protected:
    // The tests read and overwrite this file directly, past Preferences, to see or spoil what a
    // save really left.
    const fs::path store = dataFolder / "preferences.json";
};

TEST_F(StorageTest, PreferencesSurviveAQuitButNotAKillAndAreTheOwnersAlone) {
    Preferences::SetString("name", "中");
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetInt("count", -3);
    engine->Quit();
    Restart();
    // This change is neither saved nor followed by Quit(), so the restart loses it and count reads
    // -3, not 9.
    Preferences::SetInt("count", 9);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "中");
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // An entry of another type counts as absent: "name" holds a text, so the caller's default of 7
    // comes back.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(fs::status(store).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, AFailedSaveIsReportedKeepsTheOldFileAndIsTriedAgain) {
    ExpectError("Could not save");
    ASSERT_TRUE(Files::Write(store, "{}"));
    Preferences::SetInt("count", 1);
    // Every operation but Rename passes, so the save fails at the step that would put the new
    // content in place, and the old "{}" must still be there.
    Files::SetGate(
        [](Files::Operation operation, const fs::path&) { return operation != Files::Operation::Rename; });
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Files::Read(store), "{}");
    Files::SetGate(nullptr);
    // Nothing was set since the failure, so this works only if the failed save left the change
    // marked as unsaved.
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(StorageTest, AFailedSaveGivesTheSystemsReason) {
    ExpectError("Could not save");
    Preferences::SetInt("count", 1);
    {
        // The full disk lasts as long as this object; after the closing brace the same save goes
        // through.
        const FullDisk disk;
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(CountLogged(fmt::format("{}: {}", store.string(), FullDisk::reason)), 1);
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(StorageTest, AnEntryOfAnotherTypeCostsOnlyItself) {
    // The value of "wide" is 2^32, which is whole but too large for an int, so it is dropped like
    // the boolean, the list and the null.
    ASSERT_TRUE(Files::Write(store, R"({"coins": 5, "addedByHand": true, "name": "Ada", "list": [1],)"
                                    R"( "none": null, "wide": 4294967296, "ratio": 0.5})"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetFloat("ratio"), 0.5f);
    for (const char* key : {"addedByHand", "list", "none", "wide"}) {
        EXPECT_FALSE(Preferences::HasKey(key));
        EXPECT_EQ(CountLogged(fmt::format("\"{}\" is neither a text nor a number", key)), 1) << key;
    }
    // Bad entries do not make the whole file damaged, so no copy is set aside and the good entries
    // load.
    EXPECT_FALSE(Files::Exists(dataFolder / "preferences.json.damaged-1"));
}

TEST_F(StorageTest, EachDamagedStoreIsSetAside) {
    ExpectError("is damaged");
    // The first text ends inside a string and does not parse; the second is valid JSON but an
    // array, not an object. Both count as damage.
    for (const char* text : {"{\"cut", "[1]"}) {
        ASSERT_TRUE(Files::Write(store, text));
        Restart();
        Preferences::SetInt("count", 1);
        EXPECT_TRUE(Preferences::Save());
    }
    // Each aside gets the next free number, so the second damaged file does not overwrite the
    // first.
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json.damaged-1"), "{\"cut");
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json.damaged-2"), "[1]");
}

TEST_F(StorageTest, ADamagedStoreGivesWayToItselfAsItWasOneSaveEarlier) {
    const fs::path previous = dataFolder / "preferences.json.previous";
    int asides = 0;
    for (const Damage& damage : textDamages) {
        SCOPED_TRACE(damage.name);
        // Two saves leave count 1 in the previous file and count 2 in the store. After the store
        // is damaged, reading 1 proves that the previous file was used.
        for (const int count : {1, 2}) {
            Preferences::SetInt("count", count);
            ASSERT_TRUE(Preferences::Save());
        }
        const std::string damaged = damage.apply(Files::Read(store).value());
        ASSERT_TRUE(Files::Write(store, damaged));
        // Until the next save, a kill finds the damaged file where it was, and the start does the same again.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(Preferences::GetInt("count"), 1);
            EXPECT_EQ(Files::Read(store), damaged);
        }
        // Each damage is followed by two starts, and each start logs the fallback once: 2 after
        // the first damage, 4 after the second. The increment happens inside this expression, and
        // the file name below relies on it.
        EXPECT_EQ(CountLogged("as it was one save earlier"), 2 * ++asides);
        // This save moves the damaged bytes to their numbered aside; the restarts before it left
        // them in place.
        ASSERT_TRUE(Preferences::Save());
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), 1);
        EXPECT_EQ(Files::Read(dataFolder / fmt::format("preferences.json.damaged-{}", asides)), damaged);
    }

    ASSERT_TRUE(Files::Write(store, "{\"cut"));
    // With the store cut short and a folder where the fallback should be, neither can be read. The
    // start must then throw instead of beginning empty, and leave the store as it was.
    ASSERT_TRUE(Files::Remove(previous) && Files::CreateFolder(previous));
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                        fmt::format("Cannot read {}: Invalid argument", previous.string()))));
    EXPECT_EQ(Files::Read(store), "{\"cut");
}

TEST_F(StorageTest, AStoreThatCannotBeReadStopsTheStartAndIsLeftAlone) {
    Preferences::SetString("UserGUID", "ada");
    ASSERT_TRUE(Preferences::Save());
    engine.reset();
    const fs::path aside = dataFolder / "preferences.json.aside";
    fs::rename(store, aside);
    fs::create_directory(store);
    // The real store goes inside the folder that took its name, so the folder is not empty and a
    // plain remove or rename over it would fail.
    fs::rename(aside, store / "kept");
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                        fmt::format("Cannot read {}: Invalid argument", store.string()))));
    EXPECT_TRUE(fs::is_directory(store));
    EXPECT_FALSE(Files::Exists(dataFolder / "preferences.json.damaged-1"));

    // The steps run in reverse: the folder must be emptied before fs::remove can delete it, and
    // gone before the file can take its name again.
    fs::rename(store / "kept", aside);
    fs::remove(store);
    fs::rename(aside, store);
    Restart();
    EXPECT_EQ(Preferences::GetString("UserGUID"), "ada");
}

TEST_F(StorageTest, SettingsThatCannotBeReadStopTheStartAndAreLeftAlone) {
    const fs::path settings = dataFolder / "settings.json";
    ASSERT_TRUE(Files::Write(settings, R"({"saveSecret": "the player's own"})"));
    Preferences::SetString("UserGUID", "ada");
    ASSERT_TRUE(Preferences::Save());
    const std::optional<std::string> stored = Files::Read(store);
    engine.reset();
    const fs::path aside = dataFolder / "settings.json.aside";
    fs::rename(settings, aside);
    fs::create_directory(settings);
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                        fmt::format("Cannot read {}: Invalid argument", settings.string()))));
    EXPECT_TRUE(fs::is_directory(settings));
    EXPECT_EQ(Files::Read(store), stored);
    // Three entries are the folder named settings.json, the moved settings and the store. A fourth
    // would mean that the failed start left something behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder), fs::directory_iterator()), 3);

    fs::remove(settings);
    fs::rename(aside, settings);
    Restart();
    EXPECT_EQ(Settings::GetString("saveSecret"), "the player's own");
    EXPECT_EQ(Preferences::GetString("UserGUID"), "ada");
}

TEST_F(StorageTest, SettingsThatDoNotParseStopTheStartWithTheReason) {
    const fs::path settings = dataFolder / "settings.json";
    // The comma before the closing brace makes this invalid JSON. Unlike a damaged store, it is
    // not set aside: the start stops and the file keeps its bytes.
    const std::string typo = R"({"saveSecret": "the player's own",})";
    ASSERT_TRUE(Files::Write(settings, typo));
    Preferences::SetString("UserGUID", "ada");
    ASSERT_TRUE(Preferences::Save());
    const std::optional<std::string> stored = Files::Read(store);
    engine.reset();
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(
                                        testing::HasSubstr(settings.string() + " does not parse: ")));
    EXPECT_EQ(Files::Read(settings), typo);
    EXPECT_EQ(Files::Read(store), stored);
}

TEST_F(StorageTest, SomethingInTheWayOfATemporaryNameHoldsNoSaveBack) {
    const fs::path previous = dataFolder / "preferences.json.previous";
    // The += works on a fresh copy of the path, so store and previous keep their names. The inner
    // folder makes each obstacle non-empty, so a simple remove cannot clear it.
    for (const fs::path& blocked : {fs::path(store) += ".tmp", fs::path(previous) += ".tmp"}) {
        ASSERT_TRUE(Files::CreateFolder(blocked / "inner"));
    }
    for (const int count : {1, 2, 3}) {
        Preferences::SetInt("count", count);
        ASSERT_TRUE(Preferences::Save());
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    // The third save turned the second one's content into the previous file, so both blocked names
    // were needed and both writes still succeeded.
    EXPECT_EQ(Files::Read(previous), R"({
    "count": 2
})");
    EXPECT_TRUE(fs::is_directory(fs::path(store) += ".tmp")) << "what is not ours stays";
}

TEST_F(StorageTest, APipeOrADeviceInAFilesPlaceIsRefusedAtOnce) {
    // Opening a pipe that has no writer would block, and reading /dev/zero would not end, so both
    // must be refused before any content is read.
    ASSERT_EQ(mkfifo((dataFolder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dataFolder / "zero");
    for (const char* name : {"pipe", "zero"}) {
        EXPECT_FALSE(Files::Read(dataFolder / name)) << name;
        EXPECT_EQ(Files::LastError(), "Invalid argument");
        // A refused file still exists; taking it for a missing one would let a caller start afresh
        // over it.
        EXPECT_FALSE(Files::IsMissing(dataFolder / name));
    }
}

TEST_F(StorageTest, AFolderIsHeldByOneProcessAtATimeUntilItEndsHoweverItEnds) {
    const auto refusal = testing::ThrowsMessage<std::runtime_error>(
        testing::HasSubstr("Another copy of the game is using the data folder " + dataFolder.string()));
    {
        const Files::FolderLock held(dataFolder);
        // The lock also excludes a second holder within the same process.
        EXPECT_THAT([&] { Files::FolderLock second(dataFolder); }, refusal);
    }
    EXPECT_NO_THROW(Files::FolderLock again(dataFolder));

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const Files::FolderLock held(dataFolder);
        char sign = 1;
        // The byte tells the parent that the lock is held; pause() then keeps it held until the
        // kill. _exit skips the cleanup that belongs to the parent's test run.
        if (write(ready[1], &sign, 1) == 1) pause();
        _exit(0);
    }
    char sign = 0;
    // Blocks until the child has its lock, so the refusal below does not depend on timing.
    ASSERT_EQ(read(ready[0], &sign, 1), 1);
    EXPECT_THAT([&] { Files::FolderLock second(dataFolder); }, refusal);
    // SIGKILL cannot be caught, so the child's FolderLock destructor does not run. waitpid then
    // makes sure the process is gone before the lock is tried again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_NO_THROW(Files::FolderLock again(dataFolder)) << "the system let go of a killed process's lock";
}

TEST_F(StorageTest, ClearingAFolderFollowsNoLinks) {
    ASSERT_TRUE(Files::Write(dataFolder / "keep/file", "precious"));
    ASSERT_TRUE(Files::Write(dataFolder / "clear/inner/file", ""));
    fs::create_directory_symlink(dataFolder / "keep", dataFolder / "clear/link");
    // A link given as the folder itself is refused, while a link found inside a folder is removed
    // without touching its target.
    EXPECT_FALSE(Files::ClearFolder(dataFolder / "clear/link"));
    EXPECT_TRUE(Files::ClearFolder(dataFolder / "clear"));
    EXPECT_TRUE(fs::is_empty(dataFolder / "clear"));
    EXPECT_EQ(Files::Read(dataFolder / "keep/file"), "precious");
}

TEST_F(StorageTest, ThePlayersSettingsOverrideTheDefaults) {
    ASSERT_TRUE(
        Files::Write(dataFolder / "settings.json", R"({"serverAddress": "http://there/", "flag": true})"));
    Restart();
    EXPECT_EQ(Settings::GetString("serverAddress"), "http://there/");
    EXPECT_TRUE(Settings::GetBool("flag"));
}

TEST_F(StorageTest, TheWallClockFollowsTheFramesAndDatesReadBack) {
    DateTime::SetNow(DateTime::FromCalendar(2024, 12, 31, 23, 59, 30));
    EXPECT_EQ(DateTime::Now().DayOfYear(), 366);
    // The wall clock takes the full 60 seconds, from 23:59:30 to 00:00:30 of the next year, while
    // game time grows by no more than maxFrameDelta.
    engine->RunFrame(60.0);
    EXPECT_EQ(DateTime::Now().ToString(), "2025-01-01 00:00:30");
    EXPECT_EQ(DateTime::Parse("2025-01-01 00:00:30"), DateTime::Now());
    // The text is well formed but the day does not exist, so parsing gives no date instead of
    // rolling over into March.
    EXPECT_FALSE(DateTime::Parse("2025-02-30 00:00:00"));
    EXPECT_EQ(Time::Now(), Time::maxFrameDelta);
}

}  // namespace
}  // namespace Brimo
