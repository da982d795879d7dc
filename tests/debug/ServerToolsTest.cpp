/*
 * Sets the debugging tools against an HTTP server on the same machine, so that a test decides what
 * a tool gets back and then checks what the tool shows, logs or writes. For the inventory maker,
 * the validator of records and the console, a table of answers keyed by level and version is
 * looked up for each request, with a fallback for the rest. The download tests register routes of
 * their own instead. The table is shared between the test and the server's threads, hence the
 * lock. Routes must be registered before the server begins to listen.
 */
#include <fmt/ranges.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>

#include "debug/backend/BackendTest.h"
#include "debug/backend/DebugSocialData.h"
#include "debug/backend/InventoryMakerV4.h"
#include "debug/backend/ValidateWorldRecords.h"
#include "debug/bundles/AssetBundlesTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "foundation/resources/AssetBundlesHandler.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/record/GameRecord.h"
#include "level/LevelSettingsData.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace Brimo {
namespace {

using testing::HasSubstr;

/// A web server on this machine, on a thread of its own.
class WebServer {
public:
    // Binding here fixes the port before anything listens, so Url() works before Listen(). The
    // system picks a free port, and a keep-alive count of 1 closes each connection after its
    // reply.
    WebServer() {
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
    }
    // Stopping makes listen_after_bind() return. The thread is declared after the server, so it is
    // joined next, before the server is destroyed; without the stop that join would not end.
    ~WebServer() { server.stop(); }

    // Call it once, after the routes are registered, because the handlers may run from then on. It
    // returns when the server is running, so that a request can follow at once.
    void Listen() {
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", port, path); }

    httplib::Server server;

private:
    int port = 0;
    std::jthread thread;
};

/// What the server, or anything between it and a tool, may give in place of a reply.
struct Answer {
    int status = 200;
    std::string body;
    /// The connection is closed halfway through the body.
    bool isCut = false;
};

template <class Data>
std::string Reply(const Data& data) {
    BackendResponse<BackendPayload<Data>> response;
    response.Status = BackendResponseBase::statusOk;
    response.OperationStatus = OperationStatus::OK;
    response.Content.emplace().OperationData = data;
    return Json::ToText(response);
}

/// The server has nothing for what was asked.
const std::string nothing = R"({"Status":200,"LoginStatus":1,"OperationStatus":0,"Content":null})";

/// Every way of giving a tool nothing that it can read, each with a word of what the tool should say.
std::vector<std::pair<Answer, std::string>> Spoilt() {
    const std::string whole = Reply(ResponseContentGetLeaderboardData{.UserTime = 1000});
    // The cases go from the outside in: HTTP status, text that is no JSON, a field of the wrong
    // type, content that is absent or of the wrong shape, a body cut short. The last puts 4194304
    // spaces before a good reply; JSON allows leading blanks, so only a check of the length can
    // refuse it.
    return {
        {{503, "Service Unavailable"}, "HTTP status 503"},
        {{200, "<html><body>Bad gateway</body></html>"}, "no JSON"},
        {{200, ""}, "empty"},
        {{200, R"({"Status":200,"LoginStatus":1,"OperationStatus":1,"Content":{"OperationData":NaN}})"},
         "no JSON"},
        {{200, R"({"Status":"200","LoginStatus":1,"OperationStatus":1,"Content":{}})"}, "Status"},
        {{200, R"({"Status":200,"LoginStatus":1,"OperationStatus":1,"Content":null})"}, "no result"},
        {{200, R"({"Status":200,"LoginStatus":1,"OperationStatus":1,"Content":{"OperationData":7}})"},
         "OperationData"},
        {{200, whole, true}, "partial"},
        {{200, std::string(BackendConfig::maxReplyBytes, ' ') + whole}, "longer than 4194304 bytes"},
    };
}

/// A game server that answers each level and version as a test tells it to, and the rest with nothing.
class ServerToolsTest : public GameTest {
protected:
    // The route takes any single word after api/, so answers are told apart by the level and
    // version in the body and not by the operation.
    ServerToolsTest() {
        web.server.Post(R"(/api/\w+)", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request.body, response);
        });
        web.Listen();
        Settings::Set("serverAddress", web.Url(""));
        Http::SetLockstep(20.0);
        AllowError("Backend response could not be parsed");
    }

    /// Version 1 unless said otherwise. Level 0, version 0 stands for a request without them.
    void Set(int levelID, Answer answer, int version = 1) {
        // Serve() reads the table on a server thread, perhaps at this moment. An answer for a key
        // already there replaces the old one.
        const std::scoped_lock lock(mutex);
        answers[{levelID, version}] = std::move(answer);
    }
    void SetFallback(std::string body) {
        const std::scoped_lock lock(mutex);
        fallback = std::move(body);
    }
    std::set<std::pair<int, int>> Asked() {
        const std::scoped_lock lock(mutex);
        return asked;
    }

    static std::set<int> GameLevels() {
        std::set<int> ids;
        for (const int id : LevelSettingsData::CreateInstance().levelData | std::views::keys) ids.insert(id);
        return ids;
    }

private:
    // Notes the key before looking for its answer, so Asked() also holds the levels that only got
    // the fallback.
    void Serve(const std::string& request, httplib::Response& response) {
        const nlohmann::json data = nlohmann::json::parse(request).value("OperationData", nlohmann::json());
        const std::pair key{data.value("Track", 0), data.value("TrackVersion", 0)};
        const std::scoped_lock lock(mutex);
        asked.insert(key);
        const auto found = answers.find(key);
        const Answer answer = found == answers.end() ? Answer{200, fallback} : found->second;
        response.status = answer.status;
        if (!answer.isCut) return response.set_content(answer.body, "application/json");
        // The header announces the whole length, but the provider writes half and returns false,
        // which ends the connection: of 200 bytes promised, 100 arrive. The lambda holds its own
        // copy of the body because it runs after Serve() has returned.
        response.set_content_provider(
            answer.body.size(), "application/json",
            [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                return false;
            });
    }

    std::mutex mutex;
    std::map<std::pair<int, int>, Answer> answers;
    std::set<std::pair<int, int>> asked;
    std::string fallback = nothing;
    // Declared last and so destroyed first: the server is stopped and its thread joined while the
    // mutex and tables that Serve() uses still exist.
    WebServer web;
};

// Only levels 1 and 7 have a time, as the fallback's -1 stands for none. Level 7 is therefore the
// last one reached, and the five levels without a time below it, 2 to 6, are the gaps. Those above
// 7 are not reported as missing.
TEST_F(ServerToolsTest, MakerFillsTheGapsAndGrantsTheSpheresOfTheLevelsReached) {
    SetFallback(Reply(ResponseContentGetLeaderboardData{.UserTime = -1}));
    Set(1, {200, Reply(ResponseContentGetLeaderboardData{.UserTime = 1000})});
    Set(7, {200, Reply(ResponseContentGetLeaderboardData{.UserTime = 2000})});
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
    EXPECT_EQ(Asked().size(), GameLevels().size());
}

TEST_F(ServerToolsTest, MakerOffersNoInventoryWhenAnyLeaderboardFailed) {
    AllowError("is refused");
    SetFallback(Reply(ResponseContentGetLeaderboardData{.UserTime = 1000}));
    const auto spoilt = Spoilt();
    std::vector<int> failed;
    for (const auto& [answer, why] : spoilt) {
        failed.push_back(static_cast<int>(failed.size()) + 1);
        Set(failed.back(), answer);
    }
    auto& maker = Spawn<InventoryMakerV4>();
    // The frames come first so that the maker can notice the flag. Otherwise IsGenerating() could
    // still be false from before, and the wait would end before any work began.
    const auto generate = [&] {
        maker.doGenerateInventory = true;
        RunFrames();
        return RunUntil([&] { return !maker.IsGenerating(); }, 60.0);
    };
    ASSERT_TRUE(generate());
    // The nine spoilt replies went to levels 1 to 9. The other levels did get a time, yet no
    // partial inventory is offered.
    EXPECT_EQ(maker.status, fmt::format("Failed! {} of {} leaderboard requests failed (levels {})\n"
                                        "No inventory was made",
                                        spoilt.size(), GameLevels().size(), fmt::join(failed, ",")));
    EXPECT_EQ(maker.generatedInventory, "");

    // Once every level is answered, the same player gets a whole inventory.
    for (const int level : failed)
        Set(level, {200, Reply(ResponseContentGetLeaderboardData{.UserTime = 1000})});
    ASSERT_TRUE(generate());
    EXPECT_THAT(maker.status, testing::StartsWith("Done! "));
    ASSERT_NE(maker.generatedInventory, "");

    // A failure after a success takes back what the one before made.
    Set(48, spoilt.front().first);
    ASSERT_TRUE(generate());
    EXPECT_THAT(maker.status, testing::StartsWith("Failed! 1 of "));
    EXPECT_EQ(maker.generatedInventory, "");
}

class ValidatorTest : public ServerToolsTest {
protected:
    /// A race whose record lasts a second, and which claims to last `seconds`.
    void SetRace(int levelID, float seconds, int version = 1) {
        GameRecord record;
        record.positionRezolution = 5;
        record.positions = record.angularVelocities = record.groundNormals = std::vector<Vec3>(10);
        // The claimed time is set apart from the ten samples, so the validator should find a
        // difference of seconds minus 1: a claim of 1.25 gives +0.250.
        record.gameTimeInSeconds = seconds;
        SetRace(levelID, version, record.Encode());
    }
    void SetRace(int levelID, int version, std::string raceData) {
        Set(levelID,
            {200, Reply(ResponseContentGetFastestRaceData{BackendRace{
                      .Track = levelID, .TrackVersion = version, .RaceData = std::move(raceData)}})},
            version);
    }
    // Runs frames until the status begins with two line breaks, the mark of a finished report, for
    // at most 60 seconds. A time-out fails the test, but the validator is returned all the same.
    const ValidateWorldRecords& Validate() {
        auto& validator = Spawn<ValidateWorldRecords>();
        EXPECT_TRUE(RunUntil([&] { return validator.Status().starts_with("\n\n"); }, 60.0));
        return validator;
    }

    const std::filesystem::path outputFile = dataFolder / "Temp/world_records_test.txt";
};

// The differences are +0.25, -0.5, +1.5, +3.5 and, for level 40, 0. A quarter of a second still
// passes and half a second does not, so three of the five disagree. The times are exact in binary,
// which keeps the three printed decimals exact too.
TEST_F(ValidatorTest, GradesMismatchesAndWritesOnlyThoseToItsFile) {
    for (const auto& [level, seconds] : {std::pair(1, 1.25f), {3, 0.5f}, {4, 2.5f}, {48, 4.5f}}) {
        SetRace(level, seconds);
    }
    SetRace(40, 1.0f, 9);
    const ValidateWorldRecords& validator = Validate();

    const std::string status = validator.Status();
    // Nine versions are asked for per level, and those without a race count as missing: the levels
    // times 9, less the five set above.
    EXPECT_THAT(
        status,
        testing::StartsWith(fmt::format(
            "\n\nRaces checked: 5, disagreeing: 3, missing: {}, unreadable: 0\nSEE OUTPUT FILE: {}\n\n\n",
            GameLevels().size() * 9 - 5, outputFile.string())));
    EXPECT_THAT(
        status,
        testing::EndsWith(
            "Level ID: 1  Version: 1\tGameTime: 1.250\t\tRecordingTime: 1.000\tdiff: +0.250\t[OK]\n"));
    EXPECT_THAT(status, HasSubstr("Level ID: 40  Version: 9\t"));
    EXPECT_EQ(Files::Read(outputFile),
              "Level ID\tLevel Version\tGame Time\tRecording Time\tdiff\t[status]\n"
              "3\t1\t0.500\t1.000\t-0.500\t[NOT OK] \n"
              "4\t1\t2.500\t1.000\t1.500\t[NOT OK]\t!!! \n"
              "48\t1\t4.500\t1.000\t3.500\t[NOT OK]\t!!!\tOMG \n");

    // Comparing whole sets catches a version that was skipped as well as one asked for beyond 9.
    std::set<std::pair<int, int>> every;
    for (const int level : GameLevels()) {
        for (int version = 1; version <= 9; ++version) every.emplace(level, version);
    }
    EXPECT_EQ(Asked(), every);
}

// Level 1 is good, level 2 brings a good reply around a record that cannot be decoded, and levels
// 3 to 11 get the nine spoilt replies. That makes 10 unreadable, counted apart from the missing
// and the disagreeing.
TEST_F(ValidatorTest, CountsWhatCouldNotBeReadAndNamesNoFileThatWasNotWritten) {
    AllowError("is refused");
    SetRace(1, 1.0f);
    SetRace(2, 1, "not a record");
    const auto spoilt = Spoilt();
    for (int i = 0; i < static_cast<int>(spoilt.size()); ++i) Set(3 + i, spoilt[i].first);
    const ValidateWorldRecords& validator = Validate();

    const std::string status = validator.Status();
    const auto unreadable = spoilt.size() + 1;
    EXPECT_THAT(status, testing::StartsWith(
                            fmt::format("\n\nRaces checked: 1, disagreeing: 0, missing: {}, unreadable: {}\n"
                                        "No race disagrees, so no file was written\n\n\n",
                                        GameLevels().size() * 9 - 1 - unreadable, unreadable)));
    EXPECT_FALSE(Files::Exists(outputFile));
    EXPECT_THAT(status, HasSubstr("Level ID: 2  Version: 1\t[UNREADABLE] its record cannot be decoded\n"));
    for (int i = 0; i < static_cast<int>(spoilt.size()); ++i) {
        EXPECT_THAT(status, HasSubstr(fmt::format("Level ID: {}  Version: 1\t[UNREADABLE] ", 3 + i)));
        EXPECT_THAT(status, HasSubstr(spoilt[i].second));
    }
}

TEST_F(ValidatorTest, SaysSoWhenItsFileCannotBeWritten) {
    ExpectError("Cannot write");
    // A claim of 3 seconds against a record of 1 disagrees, so there is something to write. With a
    // race that agreed, no write would be tried.
    SetRace(1, 3.0f);
    const FullDisk fullDisk;
    const ValidateWorldRecords& validator = Validate();
    EXPECT_THAT(validator.Status(), HasSubstr(fmt::format("\nTHE OUTPUT FILE COULD NOT BE WRITTEN: {} ({})\n",
                                                          outputFile.string(), FullDisk::reason)));
    EXPECT_THAT(validator.Status(), testing::Not(HasSubstr("SEE OUTPUT FILE")));
}

class ConsoleTest : public ServerToolsTest {
protected:
    ConsoleTest() : backend(*ResourceHandler::LoadBackend()), console(Spawn<BackendTest>()) { RunFrames(); }

    // Waits until the backend is idle, then runs frames so that the console can take in the
    // outcome. The reference is to a static text that later operations change, so copy it to keep
    // it.
    const std::string& AskForLeaderboard() {
        console.GetLeaderboard();
        EXPECT_TRUE(RunUntil([&] { return !backend.IsBusy(); }));
        RunFrames();
        return BackendTest::operationResponse;
    }

    Backend& backend;
    BackendTest& console;
};

TEST_F(ConsoleTest, SaysWhyAReplyCouldNotBeRead) {
    AllowError("is refused");
    for (const auto& [answer, why] : Spoilt()) {
        SCOPED_TRACE(answer.body.substr(0, 80));
        Set(1, answer);
        const std::string& log = AskForLeaderboard();
        EXPECT_THAT(log, HasSubstr("\n\nThe reply could not be read: "));
        EXPECT_THAT(log, HasSubstr(why));
        EXPECT_THAT(log, testing::EndsWith("\nnull (No leaderboard found on server)"));
        EXPECT_LT(log.size(), 1000u);
    }
    EXPECT_EQ(CountLogged("could not be read"), static_cast<int>(Spoilt().size()));

    // Nor does a reply that was read say any such thing.
    Set(1, {200, Reply(ResponseContentGetLeaderboardData{.Track = 1, .UserTime = 4321})});
    const std::string& log = AskForLeaderboard();
    EXPECT_THAT(log, testing::StartsWith("\n\nProcess ResponseContentGetLeaderboardData : \n{"));
    EXPECT_THAT(log, testing::EndsWith("]\n}"));
    EXPECT_THAT(log, HasSubstr("\"UserTime\": 4321"));
}

// A reply can be long in two ways: by many lines, as with 60,000 races, or by one huge line, as
// with a recording. Both must be cut, and both excerpts must tell the full size.
TEST_F(ConsoleTest, ShowsAnExcerptOfAReplyOfAnySize) {
    ResponseContentGetLeaderboardData board{.Track = 1, .RaceCount = 60'000};
    for (int rank = 1; rank <= board.RaceCount; ++rank)
        board.Races.push_back({rank, 1000 + rank, "Eve", rank});
    Set(1, {200, Reply(board)});
    std::string log = AskForLeaderboard();
    EXPECT_THAT(log, HasSubstr("\"RaceCount\": 60000"));
    EXPECT_THAT(log, HasSubstr("\"Position\": 1,"));
    EXPECT_THAT(log,
                testing::ContainsRegex("\n\\.\\.\\. [0-9]+ more lines not shown \\([0-9]+ bytes in all\\)$"));
    EXPECT_LT(log.size(), 10'000u);

    // Nor does one line of megabytes, in a request or a reply.
    const std::string recording(3'900'000, 'r');
    // Short enough to pass as a reply: of the 4194304 bytes allowed, 294304 are left for the
    // envelope, so only the display is cut.
    console.race.RaceData = recording;
    console.SaveRace();
    EXPECT_THAT(BackendTest::operationRequest, HasSubstr("bytes in all)"));
    EXPECT_LT(BackendTest::operationRequest.size(), 2'000u);
    ASSERT_TRUE(RunUntil([&] { return !backend.IsBusy(); }));

    Set(0, {200, Reply(ResponseContentGetRaceData{BackendRace{.Track = 1, .RaceData = recording}})}, 0);
    console.GetRace();
    ASSERT_TRUE(RunUntil([&] { return !backend.IsBusy(); }));
    RunFrames();
    log = BackendTest::operationResponse;
    EXPECT_THAT(log, testing::ContainsRegex("\"RaceData\": \"r+\\.\\.\\. \\([0-9]+ bytes in all\\)\n"));
    EXPECT_THAT(log, HasSubstr("\"Track\": 1"));
    EXPECT_LT(log.size(), 2'000u);
}

class BundleDownloadTest : public GameTest {
protected:
    BundleDownloadTest() {
        web.server.set_mount_point("/", Application::StreamingAssetsFolder() / "TestServer");
        web.server.Get("/junk", [](const auto&, httplib::Response& response) {
            response.set_content("junk", "text/plain");
        });
        web.server.Get("/huge", [](const auto&, httplib::Response& response) {
            response.set_content(std::string(AssetBundlesTest::maxBundleBytes + 1, 'x'), "text/plain");
        });
        // Sent in chunks, so no length is announced and the client can only find out by counting.
        // The provider is called again until a write fails, as it does once the client has closed
        // the connection.
        web.server.Get("/endless", [this](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(1 << 20, 'x');
                // Counted before the write, so a chunk that fails is included and the sum may be
                // up to 1 MiB too high.
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
        });
        web.Listen();
    }

    void Settle() {
        ASSERT_TRUE(Http::WaitForTransfers(20.0));
        RunFrames();
    }

    WebServer web;
    /// Bytes of the endless download.
    std::atomic<std::size_t> sent = 0;
};

// The second download replaces the first, although it goes to another file name. Later a text and
// an absent path are fetched under the name of the stored bundle, which must survive both: that it
// still loads is the proof.
TEST_F(BundleDownloadTest, OnlyTheLatestDownloadIsStoredAndOnlyIfItIsABundle) {
    auto& tool = Spawn<AssetBundlesTest>();
    tool.BackendCall(web.Url("_Temp/019_v06c.zip"), "first.assetbundle");
    tool.BackendCall(web.Url("_Temp/019_v06u.zip"), "second.assetbundle");
    Settle();
    EXPECT_THAT(tool.PrintAvailableAssetBundles(),
                HasSubstr("Available Asset Bundles:\nsecond.assetbundle\t\t"));

    ExpectError("Backend response could not be processed");
    for (const char* path : {"junk", "missing"}) {
        tool.BackendCall(web.Url(path), "second.assetbundle");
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

TEST_F(BundleDownloadTest, ADownloadLongerThanAnyBundleIsRefusedAsItComes) {
    auto& tool = Spawn<AssetBundlesTest>();
    for (const char* path : {"huge", "endless"}) {
        SCOPED_TRACE(path);
        tool.BackendCall(web.Url(path), "big.assetbundle");
        Settle();
        EXPECT_FALSE(Files::Exists(tool.downloadedAssetsPath() / "big.assetbundle"));
        // The count runs on from one pass to the next, so it is 1 after the first path and 2 after
        // the second.
        EXPECT_EQ(CountLogged(fmt::format("longer than {} bytes", AssetBundlesTest::maxBundleBytes)),
                  path == std::string_view("huge") ? 1 : 2);
    }
    // What the server managed to write before it was cut off.
    EXPECT_LT(sent, AssetBundlesTest::maxBundleBytes + (16 << 20));

    // Every bundle that the game has fits.
    for (const auto& folder :
         {AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath(), tool.streamingAssetsPath()}) {
        // Guards the limit from the other side: a bundle in either folder that outgrows
        // maxBundleBytes fails here, before a player's download of it is refused.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_LE(file.file_size(), AssetBundlesTest::maxBundleBytes) << file.path();
        }
    }
}

}  // namespace
}  // namespace Brimo
