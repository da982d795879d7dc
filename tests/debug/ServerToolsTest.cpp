#include <httplib.h>

#include "debug/backend/DebugSocialData.h"
#include "debug/backend/InventoryMakerV4.h"
#include "debug/backend/ValidateWorldRecords.h"
#include "debug/bundles/AssetBundlesTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "gameplay/record/GameRecord.h"
#include "server/LoopbackListener.h"
#include "support/GameTest.h"

namespace Brimo {
namespace {

using testing::HasSubstr;

/// A server that has something to say about some levels, garbage for level 2 and nothing for the rest.
class ServerToolsTest : public GameTest {
protected:
    ServerToolsTest() {
        Settings::Set("serverAddress", listener.Address());
        Http::SetLockstep(20.0);
        ExpectError("Backend response could not be parsed");
    }

    template <class Data>
    void Answer(int levelID, Data data) {
        BackendResponse<BackendPayload<Data>> response;
        response.OperationStatus = OperationStatus::OK;
        response.Content.emplace().OperationData = data;
        answers[levelID] = Json::ToText(response);
    }

private:
    std::map<int, std::string> answers{{2, "<html>"}};
    LoopbackListener listener{
        0, [this](const std::string&, const std::string& body) {
            const auto asked = *Json::FromText<RequestGetFastestRace>(body).OperationData;
            const auto answer = answers.find(asked.Track);
            return LoopbackListener::Answer{
                200, answer != answers.end() && asked.TrackVersion == 1 ? answer->second : ""};
        }};
};

TEST_F(ServerToolsTest, MakerFillsTheGapsAndGrantsTheSpheresOfTheLevelsReached) {
    Answer(1, ResponseContentGetLeaderboardData{.UserTime = 1000});
    Answer(4, ResponseContentGetLeaderboardData{.UserTime = -1});
    Answer(7, ResponseContentGetLeaderboardData{.UserTime = 2000});
    auto& maker = Spawn<InventoryMakerV4>();
    maker.PlayerName = "Ada";
    maker.doGenerateInventory = true;
    ASSERT_TRUE(RunUntil([&] { return !maker.generatedInventory.empty(); }));

    EXPECT_EQ(maker.status, "Done! \nLast Unlocked: Level 7\nTotal Stars: 6\nMissing levels: 5 (2,3,4,5,6)");
    const auto inventory = BrimoV4::v4_UserInventory::CreateInstance(maker.generatedInventory, true);
    EXPECT_EQ(inventory.playerName, "Ada");
    EXPECT_EQ(DebugSocialData::userName(), "Ada");
    EXPECT_EQ(inventory.spheresCount, 2);
    EXPECT_EQ(inventory.lastUsedSphereIndex, 1);
    EXPECT_EQ(*inventory.levelData.Find(3), UserLevelData{.levelID = 3});
    EXPECT_EQ(inventory.levelData.Find(7)->bestTime, 2000);
}

TEST_F(ServerToolsTest, ValidatorGradesMismatchesAndWritesOnlyThoseToItsFile) {
    GameRecord record;
    record.positionRezolution = 5;
    record.positions = record.angularVelocities = record.groundNormals = std::vector<Vec3>(10);
    for (const auto& [level, seconds] : {std::pair(1, 1.25f), {3, 0.5f}, {4, 2.5f}, {39, 4.5f}}) {
        record.gameTimeInSeconds = seconds;
        Answer(level, ResponseContentGetFastestRaceData{
                          BackendRace{.Track = level, .TrackVersion = 1, .RaceData = record.Encode()}});
    }
    // Another server may hold a race whose data is no record; it gets no line.
    Answer(5,
           ResponseContentGetFastestRaceData{BackendRace{.Track = 5, .TrackVersion = 1, .RaceData = "none"}});
    auto& validator = Spawn<ValidateWorldRecords>();
    ASSERT_TRUE(RunUntil([&] { return validator.Status().starts_with("\n\nSEE OUTPUT FILE: "); }, 30.0));

    EXPECT_THAT(
        validator.Status(),
        testing::EndsWith(
            "Level ID: 1  Version: 1\tGameTime: 1.250\t\tRecordingTime: 1.000\tdiff: +0.250\t[OK]\n"));
    EXPECT_THAT(validator.Status(), testing::Not(HasSubstr("Level ID: 5 ")));
    EXPECT_EQ(Files::Read(dataFolder / "Temp/world_records_test.txt"),
              "Level ID\tLevel Version\tGame Time\tRecording Time\tdiff\t[status]\n"
              "3\t1\t0.500\t1.000\t-0.500\t[NOT OK] \n"
              "4\t1\t2.500\t1.000\t1.500\t[NOT OK]\t!!! \n"
              "39\t1\t4.500\t1.000\t3.500\t[NOT OK]\t!!!\tOMG \n");
}

class BundleDownloadTest : public GameTest {
protected:
    BundleDownloadTest() {
        server.set_mount_point("/", Application::StreamingAssetsFolder() / "TestServer");
        server.Get("/junk", [](const auto&, httplib::Response& response) {
            response.set_content("junk", "text/plain");
        });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~BundleDownloadTest() override { server.stop(); }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", port, path); }
    void Settle() {
        ASSERT_TRUE(Http::WaitForTransfers(20.0));
        RunFrames();
    }

    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

TEST_F(BundleDownloadTest, OnlyTheLatestDownloadIsStoredAndOnlyIfItIsABundle) {
    auto& tool = Spawn<AssetBundlesTest>();
    tool.BackendCall(Url("_Temp/019_v06c.zip"), "first.assetbundle");
    tool.BackendCall(Url("_Temp/019_v06u.zip"), "second.assetbundle");
    Settle();
    EXPECT_THAT(tool.PrintAvailableAssetBundles(),
                HasSubstr("Available Asset Bundles:\nsecond.assetbundle\t\t"));

    ExpectError("Backend response could not be processed");
    for (const char* path : {"junk", "missing"}) {
        tool.BackendCall(Url(path), "second.assetbundle");
        Settle();
    }
    const auto slot = tool.LoadFromFile(tool.downloadedAssetsPath(), "second.assetbundle", "019_v06", false);
    ASSERT_TRUE(slot.object);
    EXPECT_TRUE(tool.IsAssetBundleLoaded("second.assetbundle"));
    tool.UnloadLevel(slot);
    RunFrames();
    EXPECT_FALSE(slot.object || slot.bundle);
    EXPECT_TRUE(tool.LoadLevel(1, 8));
}

}  // namespace
}  // namespace Brimo
