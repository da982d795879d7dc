#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "app/LocalServer.h"
#include "economy/EconomyTest.h"
#include "engine/platform/Files.h"

namespace Brimo {
namespace {

class ServerTest : public OnlineTest {
protected:
    void Upload(const std::string& player, int time, BackendRaceStatus status = BackendRaceStatus::Finished,
                int version = 1) {
        backend->SetGUID("");
        backend->Debug_SetInstallID(player);
        backend->SetPlayerName(player);
        const BackendProgress progress{
            {.Track = 1, .TrackVersion = version, .Time = time, .RaceStatus = status}, player};
        EXPECT_TRUE(Ask<ResponseContentSaveProgressData>(&Backend::SaveProgress, progress).value().Success);
    }

    /// The reply's status; 0 when there was none.
    int Post(const std::string& url, std::string body, const char* type = "application/json") {
        int status = 0;
        Http::Send({url, std::move(body), type},
                   {this, [&](const Http::Reply& reply) { status = reply.status; }});
        Settle();
        return status;
    }
};

TEST_F(ServerTest, RanksEachPlayersBestFinishedRace) {
    Boot();
    for (int player = 1; player <= 25; ++player) Upload(fmt::format("p{}", player), 1000 * player);
    const std::string name = "'); DROP TABLE races;--";
    Upload(name, 30000);
    Upload(name, 20500);
    const std::int64_t raceId = Leaderboard().UserRaceId;
    Upload(name, 20500);
    Upload(name, 5, BackendRaceStatus::FinishedFail);
    Upload(name, 5, BackendRaceStatus::Finished, 2);

    const auto board = Leaderboard();
    EXPECT_EQ(std::tuple(board.RaceCount, board.UserPosition, board.UserTime, board.UserRaceId),
              std::tuple(26, 21, 20500, raceId));
    EXPECT_EQ(board.Races.at(10).PlayerName, name);
    EXPECT_EQ(CheckConflict().Inventory, name);

    // A quarter of 26 is 6.5 and three quarters 19.5; halves go to the even rank.
    for (const auto& [percent, first, last] :
         {std::tuple(-1, 11, 26), {0, 1, 11}, {25, 1, 16}, {75, 10, 26}, {1000, 16, 26}}) {
        const auto races = Leaderboard(percent).Races;
        ASSERT_EQ(std::ssize(races), last - first + 1) << percent;
        EXPECT_EQ(races.front().Position, first) << percent;
    }
}

TEST_F(ServerTest, ABadRequestIsRefusedAndChangesNothing) {
    Boot();
    Upload("ada", 900);
    const auto before = Files::Read(dataFolder / "server.db");
    const std::string url = serverAddress + "api/saveinventory";
    const auto request = [](const std::string& data) {
        return R"({"UserData":{"InstallID":"new"})" + data + "}";
    };
    const std::string valid = request(R"(,"OperationData":{"Inventory":"x"})");

    for (const std::string& body :
         {std::string("{"), std::string("{}"), std::string(100000, '['), request(""),
          request(R"(,"OperationData":{"Inventory":5})"), std::string("\"\xff\"")}) {
        EXPECT_EQ(Post(url, body), 400) << body.substr(0, 80);
    }
    EXPECT_EQ(Post(url, valid + std::string(LoopbackListener::maxRequestBytes, ' ')), 413);
    EXPECT_EQ(Post(url, valid, "text/plain"), 415);
    EXPECT_EQ(Post(serverAddress + "api/unknown", valid), 404);
    EXPECT_TRUE(Files::Read(dataFolder / "server.db") == before);
    EXPECT_EQ(Post(url, valid), 200);
}

TEST_F(ServerTest, TheGameRunsItsOwnWhenNoneIsSet) {
    for (const int expectedRaces : {0, 1}) {
        serverAddress = "";
        BootDevice("desktop");
        {
            LocalServer local;
            local.AwaitAddress();
            EXPECT_EQ(Leaderboard().RaceCount, expectedRaces);
            Upload("ada", 900);
        }
        EXPECT_EQ(Post(BackendConfig::urlBase(), "{}"), 0);
    }
}

TEST_F(EngineTest, TheLocalServerEndsWithAGameThatIsKilled) {
    // The server inherits this pipe, so it reads as ended only when both processes are gone.
    std::array<int, 2> ends;
    ASSERT_EQ(pipe(ends.data()), 0);
    const auto startAndDie = [] {
        LocalServer local;
        local.AwaitAddress();
        if (!BackendConfig::urlBase().empty()) raise(SIGKILL);
    };
    EXPECT_EXIT(startAndDie(), testing::KilledBySignal(SIGKILL), "");
    close(ends[1]);
    pollfd ended{.fd = ends[0]};
    EXPECT_EQ(poll(&ended, 1, 30000), 1);
    close(ends[0]);
}

}  // namespace

}  // namespace Brimo
