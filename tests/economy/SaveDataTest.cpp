/*
 * Checks how saves are written, read, repaired, converted and backed up. Tests build inventory
 * JSON with Level and Inventory, put it in the store with a valid digest through Store, and then
 * run start-up or read it back. Two kinds of bad input are kept apart: text whose digest or
 * encryption does not hold, and well-sealed text with impossible contents. The rest covers queued
 * uploads, the reset of progress, and the record and race files, where damage to one item must not
 * spread to others.
 */
#include "economy/EconomyTest.h"
#include "economy/save/GameRecordsHandler.h"
#include "economy/save/v4_UserInventory.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"

namespace Brimo {
namespace {

using SaveDataTest = EconomyTest;
using testing::ElementsAre;

// The version comes last here, to have a default, although UserLevelData takes it second.
std::string Level(int id, int stars, int time, int version = 1) {
    return Json::ToText(UserLevelData{id, version, stars, time});
}

// The members are pasted in front of the level list as they are, so a text that is not empty has
// to end with a comma.
std::string Inventory(int version, const std::string& levels, const std::string& members = "") {
    return fmt::format(R"({{"version":{},{}"serializedLevelData":[{}]}})", version, members, levels);
}

TEST_F(SaveDataTest, TheStoredTextKeepsItsFormat) {
    // The time of change is part of the text, so the clock is fixed to make the whole text
    // predictable.
    DateTime::SetNow({639'000'000'000'000'001});
    UserInventory inventory;
    inventory.AddLevel(9, 2);
    inventory.AddLevel(3, 1);
    // A new inventory already owns level 1, and added levels keep the order in which they were
    // added, 9 before 3.
    const std::string json =
        R"({"version":5,"appVersion":"","modified":639000000000000001,"playerName":"PlayerName",)"
        R"("adsRemoved":false,"coins":0,"spheres":[1],"selectedSphere":1,"serializedLevelData":[)"
        R"({"levelID":1,"levelVersion":1,"stars":0,"bestTime":0},)" +
        Level(9, 0, 0, 2) + "," + Level(3, 0, 0) + "]}";
    // Another secret would turn every player's save into a damaged one.
    const std::string text = json + Cipher::Md5Hex(json + "r0ll!ng-Tr4il.Br1m0#");
    EXPECT_EQ(inventory.ToSecuredJson(), text);
    EXPECT_EQ(UserInventory::CreateInstance(text, true).modified, 639'000'000'000'000'001);

    // The digest covers every character, so even a leading space breaks it. The second text is one
    // character shorter than an MD5 digest in hex.
    EXPECT_FALSE(Crypto::ConvertFromSecuredText(" " + text));
    EXPECT_FALSE(Crypto::ConvertFromSecuredText(std::string(31, '0')));
    EXPECT_EQ(Crypto::ConvertFromSecuredText(Crypto::ConvertToSecuredText("")), "");
}

TEST_F(SaveDataTest, EncryptionRoundTripsAndRefusesWhatIsMalformed) {
    // Encrypting one text twice gives different results, as checked below, so each of the three
    // texts gets 100 tries. "}{3}" is there because it looks like the length mark inside the
    // sealed text.
    for (int i = 0; i < 300; ++i) {
        const std::string text = std::array{"", "}{3}", "广告 \U0001F600"}[i % 3];
        ASSERT_EQ(Crypto::Decrypt(Crypto::Encrypt(text)), text);
    }
    EXPECT_NE(Crypto::Encrypt("x"), Crypto::Encrypt("x"));

    // Seals any plain text with the game's own key, so Decrypt gets past the cipher and has to
    // judge the contents.
    const auto seal = [](const std::string& plain) {
        return Cipher::ToBase64(Cipher::EncryptAes(plain, Cipher::Md5Hex(Settings::GetString("saveSecret"))));
    };
    const std::string head = std::string(32, 'A') + "BrimoTrail:SealedText:01";
    // A length of 3 ends inside the emoji. The character cut in two is dropped, and what follows
    // the length is ignored.
    EXPECT_EQ(Crypto::Decrypt(seal(head + "{3}ab\U0001F600é")), "ab");
    // In turn: not Base64, too short for one AES block, no length, a length beyond the end, and a
    // length that is not a number.
    for (const std::string& bad :
         {std::string("*"), std::string("AAAA"), seal(head), seal(head + "{9}ab"), seal(head + "{x}")}) {
        EXPECT_THROW(Crypto::Decrypt(bad), DataError) << bad;
    }
    ExpectError("ERROR: could not decrypt properly");
    // Text that decrypts but lacks the expected head gives an empty result and a logged error, not
    // an exception.
    EXPECT_FALSE(Crypto::Decrypt(seal("short")));
}

TEST_F(SaveDataTest, NonsenseUnderAGoodDigestIsRefusedOrPutRight) {
    // One member of the wrong type spoils the whole inventory: even the valid 7 coins are not
    // kept.
    for (const char* json :
         {"{", "[]", R"({"version":5,"coins":7,"spheres":"all"})", R"({"version":4,"playerName":1})"}) {
        const UserInventory inventory = UserInventory::CreateInstance(json, false);
        EXPECT_TRUE(inventory.corrupted && inventory.IsEmpty()) << json;
    }
    // A missing member is no damage; defaults fill in, level 1 among them.
    EXPECT_EQ(UserInventory::CreateInstance(R"({"version":5})", false).GetLevelsCount(), 1);

    // Every value is wrong in its own way. Coins of -4 become 0; of the spheres only 3 and 1
    // remain, without the repeat; the selected sphere 5 is not owned, so tier 3 is used. Of the
    // two entries for level 2 the first wins, with its 900 ms.
    Store(Inventory(5, Level(2, 3, 900) + "," + Level(2, 0, 0) + "," + Level(77, -999, 5),
                    R"("coins":-4,"spheres":[3,9,1,3,0],"selectedSphere":5,)"));
    Boot();
    EXPECT_EQ(economy->GetCoins(), 0);
    EXPECT_EQ(economy->GetUserSpheresCount(), 2);
    EXPECT_EQ(economy->GetCurrentUserSphere().tier, 3);
    EXPECT_EQ(economy->GetHighestUnlockedLevelID(), 2);
    EXPECT_EQ(economy->StartSession(77, {}), StartSessionStatus::FAIL_LEVEL_LOCKED);
    // Level 77 does not exist in this game and cannot be played, but its entry stays in the store
    // unchanged.
    EXPECT_THAT(UserInventory::CreateInstance().levelData.Find(77),
                testing::Pointee(UserLevelData{77, 1, -999, 5}));
    EXPECT_EQ(economy->GetUserLevelData(2)->bestTime, 900);
}

TEST_F(SaveDataTest, StartUpRecountsStarsAndForgetsTimesOfOtherLevelVersions) {
    Store(Inventory(
        5, Level(1, 1, 900) + "," + Level(2, 3, 2500) + "," + Level(3, 3, 900, 2) + "," + Level(4, 0, 0, 2)));
    Boot();
    const LevelRecords& levels = economy->GetAllUserLevelData();
    // Level 1 at 900 ms earns 3 stars, two more than stored, which pays 2 * 250 = 500. Level 2 at
    // 2500 ms falls from 3 stars to 1 at no charge. Level 3 has a time from version 2 while the
    // settings have version 1, so it is cleared; level 4 has no time and keeps its version.
    EXPECT_THAT(std::vector(levels.begin(), levels.end()),
                ElementsAre(UserLevelData{1, 1, 3, 900}, UserLevelData{2, 1, 1, 2500},
                            UserLevelData{3, 0, 0, 0}, UserLevelData{4, 2, 0, 0}));
    EXPECT_EQ(economy->GetCoins(), 500) << "stars gained are paid, stars lost are not charged";
    // The corrected stars must have been stored with the payment, or this boot would pay again.
    Reboot();
    EXPECT_EQ(economy->GetCoins(), 500);
}

TEST_F(SaveDataTest, OldSavesAreConverted) {
    std::string five = Level(1, 3, 900);
    for (int id = 2; id <= 5; ++id) five += "," + Level(id, 3, 900);
    struct Row {
        std::string json;
        int highestLevel, tier, coins;
    };
    // Five finished levels of version 4 open level 6. The unknown level 99 and the version 3 save
    // end up like an empty save, with 330 coins. In each row every sphere up to the tier is owned
    // and the best one selected.
    for (const Row& row : {Row{Inventory(4, five), 6, 2, 2600},
                           {Inventory(4, ""), 1, 1, 330},
                           {Inventory(4, Level(4, 0, 0)), 4, 2, 420},
                           {Inventory(4, Level(48, 3, 900)), 48, 5, 0},
                           {Inventory(4, Level(99, 3, 900)), 1, 1, 330},
                           {Inventory(3, five), 1, 1, 330}}) {
        SCOPED_TRACE(row.json);
        Store(row.json);
        UserDataHandler::CheckUserData();
        EXPECT_EQ(UserDataHandler::GetInventoryVersion(), 5);
        const UserInventory inventory = UserInventory::CreateInstance();
        EXPECT_EQ(inventory.GetHighestUnlockedLevelID(), row.highestLevel);
        EXPECT_EQ(inventory.GetSelectedSphere(), row.tier);
        EXPECT_EQ(inventory.GetSpheresCount(), row.tier);
        EXPECT_EQ(inventory.GetCoins(), row.coins);
    }

    auto old = BrimoV4::v4_UserInventory::CreateInstance("", false);
    old.playerName = "Ada";
    old.adsRemoved = true;
    const UserInventory converted = UserInventory::CreateInstance(old.ToSecuredJson(), true);
    EXPECT_TRUE(converted.PlayerName() == "Ada" && converted.GetAdsRemoved());
}

TEST_F(SaveDataTest, ATextThatCannotBeReadIsBackedUpBeforeItIsReplaced) {
    const std::pair<const char*, std::string> cases[] = {
        {"UserInventoryBackup", Crypto::ConvertToSecuredText(R"({"version":5,"coins":9})") + "0"},
        {"UserInventoryBackup2", Crypto::ConvertToSecuredText(R"({"version":6,"coins":9})")},
        {"UserInventoryBackup3", Crypto::ConvertToSecuredText(R"({"version":2,"coins":9})")}};
    for (const auto& [key, text] : cases) {
        UserPrefs::SetString("UserInventory", text);
        Boot();
        // Only the first text has a broken digest. The others are intact but of versions 6 and 2,
        // which are replaced without being called corrupted. This compares pointers, which works
        // because key refers to the element itself.
        EXPECT_EQ(UserDataHandler::corruptedDataFound, key == cases[0].first) << "each check starts afresh";
        EXPECT_NE(economy->GetCoins(), 9);
    }
    Reboot();
    for (const auto& [key, text] : cases) EXPECT_EQ(UserPrefs::GetString(key), text);
    // The inventory in the store is readable by now, so this boot makes no further backup.
    EXPECT_FALSE(UserPrefs::HasKey("UserInventoryBackup4"));
}

TEST_F(SaveDataTest, AMissingOrDamagedUploadCostsOnlyItsOwnUpload) {
    Boot();
    Play(0.5);
    // && keeps the calls in order, so the uploads get the files 1 to 4 that are damaged below.
    ASSERT_TRUE(Queue(500) && Queue(400) && Queue(350) && Queue(300));
    Files::Remove(dataFolder / "Progress/1");
    // This file has a good digest but senseless contents; the next one has no digest at all.
    ASSERT_TRUE(Files::Write(dataFolder / "Progress/2", Crypto::ConvertToSecuredText("no upload")));
    ASSERT_TRUE(Files::Write(dataFolder / "Progress/3", "edited"));
    Reboot();
    EXPECT_TRUE(UserDataHandler::corruptedDataFound) << "it is reported";
    EXPECT_FALSE(UserDataHandler::corruptedInventoryFound);
    EXPECT_EQ(economy->GetCoins(), 800);
    EXPECT_FALSE(UserPrefs::HasKey("UserInventoryBackup"));
    EXPECT_EQ(uploads->GetProgressQueueLength(), 4) << "each is dropped when its turn comes";
    EXPECT_TRUE(Files::Exists(dataFolder / "Progress/4"));
}

TEST_F(SaveDataTest, AResetCannotBeUndoneByTheOldEconomy) {
    Boot();
    Play(0.5);
    ASSERT_TRUE(Queue(500));
    UserDataHandler::ResetProgress(*shared);
    // The old economy still exists after the reset, and neither this save nor the one on quitting
    // may bring its 800 coins back.
    economy->Save();
    engine->Quit();
    Reboot();
    EXPECT_EQ(economy->GetCoins(), 0);
    EXPECT_EQ(uploads->GetProgressQueueLength(), 0);
}

TEST_F(SaveDataTest, RecordsAndRacesAreKeptInFiles) {
    using namespace GameRecordsHandler;
    GameRecord record;
    record.positions = record.angularVelocities = record.groundNormals = {Vec3(0, 1, 0)};
    ASSERT_TRUE(SaveGameRecordToFile(GetFileNameForCachedUserBestTime(5), record));
    // Moves the file to the old folder: loading by bare name still finds it there, but DeleteFile
    // does not remove it.
    ASSERT_TRUE(Files::Rename(GetFilePath() / "UBT_005", GetFilePathOld() / "UBT_005"));
    EXPECT_EQ(LoadGameRecordFromFile("UBT_005").value().positions, record.positions);
    EXPECT_FALSE(DeleteFile("UBT_005"));

    const BackendRace race{.UserName = "Ada", .Time = 900, .RaceData = record.Encode()};
    ASSERT_TRUE(SaveBackendRaceToFile(GetFileNameForFastestRace(5), race));
    EXPECT_EQ(LoadBackendRaceFromFile("Fastest_5"), race);
    // A race file read as a record is refused, and so is one that has lost its first four bytes,
    // instead of giving wrong data.
    EXPECT_FALSE(LoadGameRecordFromFile("Fastest_5"));
    ASSERT_TRUE(SaveFile(GetFilePath(), "Fastest_5", LoadFile(GetFilePath(), "Fastest_5")->substr(4)));
    EXPECT_FALSE(LoadBackendRaceFromFile("Fastest_5"));
    EXPECT_TRUE(DeleteFile("Fastest_5"));
}

}  // namespace

}  // namespace Brimo
