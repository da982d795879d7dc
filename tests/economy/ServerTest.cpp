#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/LocalServer.h"
#include "economy/EconomyTest.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace Brimo {
namespace {

class ServerTest : public OnlineTest {
protected:
    void Upload(const std::string& player, int time, BackendRaceStatus status = BackendRaceStatus::Finished,
                int version = 1) {
        backend->SetGUID("");
        // The game takes back only ids of the shape that the server gives.
        backend->Debug_SetInstallID(fmt::format("id-{:x}", std::hash<std::string>()(player)));
        backend->SetPlayerName(player);
        const BackendProgress progress{{.Track = 1,
                                        .TrackVersion = version,
                                        .Time = time,
                                        .RaceStatus = status,
                                        .RaceData = RecordOf(time).Encode()},
                                       player};
        EXPECT_TRUE(Ask<ResponseContentSaveProgressData>(&Backend::SaveProgress, progress).value().Success);
    }

    /// The reply's status; 0 when there was none.
    int Post(const std::string& url, std::string body, const char* type = "application/json") {
        return Send(url, std::move(body), type).status;
    }

    /// The whole reply.
    Http::Reply Send(const std::string& url, std::string body, const char* type = "application/json") {
        Http::Reply received;
        Http::Send({url, std::move(body), type}, {this, [&](const Http::Reply& reply) { received = reply; }});
        Settle();
        return received;
    }

    /// Why the server refused an operation; empty when it did not.
    template <class Data>
    std::string RefusalOf(const std::string& operation, const BackendLoginData& user, const Data& data) {
        BackendPayload<Data> request;
        request.UserData = user;
        request.OperationData = data;
        const Http::Reply reply = Send(serverAddress + operation, Json::ToText(request));
        if (reply.status == 200) return "";
        EXPECT_EQ(reply.status, 400) << reply.body;
        return Json::FromText<BackendResponseBase>(reply.body).Message;
    }
};

/// A connection that sends the start of a request, then a piece at a time and never the end: header lines,
/// or, after whole headers, bytes of the body.
class TricklingClient {
public:
    TricklingClient(int port, bool isInBody) : piece(isInBody ? " " : "X-Slow: 1\r\n") {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool isConnected =
            connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const std::string start =
            isInBody ? "Content-Type: application/json\r\nContent-Length: 1000\r\n\r\n" : "";
        EXPECT_TRUE(isConnected && Send("POST /api/gettime HTTP/1.1\r\nHost: 127.0.0.1\r\n" + start));
    }
    TricklingClient(const TricklingClient&) = delete;
    ~TricklingClient() { close(descriptor); }

    /// Sends one more piece; false once the server has hung up, or answered, which comes to the same.
    bool Trickle() {
        pollfd answer{.fd = descriptor, .events = POLLIN};
        return poll(&answer, 1, 0) == 0 && Send(piece);
    }

private:
    bool Send(std::string_view text) {
        return send(descriptor, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
    }

    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    std::string piece;
};

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

TEST_F(ServerTest, RanksEachPlayersBestFinishedRace) {
    Boot();
    for (int player = 1; player <= 25; ++player) Upload(fmt::format("p{}", player), 1000 * player);
    const std::string name = "');DROP TABLE--";
    Upload(name, 30000);
    Upload(name, 20500);
    const std::int64_t raceId = Leaderboard().UserRaceId;
    Upload(name, 20500);
    Upload(name, 5, BackendRaceStatus::FinishedFail);
    Upload(name, 5, BackendRaceStatus::Finished, 2);
    EXPECT_EQ(
        Post(serverAddress + BackendConfig::urlGetTime, R"({"UserData":{"InstallID":")" + name + "\"}}"),
        200);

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

TEST_F(ServerTest, ARaceTheGameCouldNotHaveRunIsRefusedByItsField) {
    Boot();
    // Its record spans 16.5 s, and the name is as long as the game shows, in characters.
    const BackendLoginData ada{.InstallID = "ada", .PlayerName = Repeated("Å", 15)};
    const BackendRace race{.UserName = ada.PlayerName,
                           .Track = 1,
                           .TrackVersion = 1,
                           .Time = 16'400,
                           .RaceData = RecordOf(16'400).Encode()};

    const struct {
        std::string field;
        std::function<void(BackendRace&)> change;
    } cases[]{
        {"Race.Track", [](BackendRace& bad) { bad.Track = 999; }},
        {"Race.Track", [](BackendRace& bad) { bad.Track = -1; }},
        {"Race.Time", [](BackendRace& bad) { bad.Time = 1; }},
        {"Race.Time", [](BackendRace& bad) { bad.Time = 0; }},
        {"Race.Time", [](BackendRace& bad) { bad.Time = INT_MAX; }},
        {"Race.Time", [](BackendRace& bad) { bad.Time = 16'150; }},
        {"Race.RaceData", [](BackendRace& bad) { bad.RaceData = "1#5#1.2#19#16.4"; }},
        {"Race.RaceStatus", [](BackendRace& bad) { bad.RaceStatus = static_cast<BackendRaceStatus>(99); }},
        {"Race.SphereModel", [](BackendRace& bad) { bad.SphereModel = static_cast<DuravOdadidModels>(-1); }},
        {"Race.RaceType", [](BackendRace& bad) { bad.RaceType = static_cast<MissionTypes>(10); }},
        {"Race.UserName", [](BackendRace& bad) { bad.UserName += "Å"; }},
    };
    for (const auto& [field, change] : cases) {
        BackendRace bad = race;
        change(bad);
        SCOPED_TRACE(Json::ToText(bad).substr(0, 200));
        EXPECT_THAT(RefusalOf("api/saverace", ada, RequestSaveRaceData{bad}),
                    testing::HasSubstr("OperationData." + field));
        EXPECT_THAT(RefusalOf("api/saveprogress", ada, RequestSaveProgressData{bad, "inventory"}),
                    testing::HasSubstr("OperationData." + field));
    }
    BackendLoginData longName = ada;
    longName.PlayerName += "Å";
    EXPECT_THAT(RefusalOf("api/saverace", longName, RequestSaveRaceData{race}),
                testing::HasSubstr("UserData.PlayerName"));
    EXPECT_THAT(RefusalOf("api/solveconflict", ada,
                          RequestSolveConflictData{.ConflictType = static_cast<LoginConflictType>(7)}),
                testing::HasSubstr("OperationData.ConflictType"));
    EXPECT_EQ(Leaderboard().RaceCount, 0);
    EXPECT_EQ(CheckConflict().Inventory, "");

    // A time a little off what the record spans is still the same run.
    for (const int time : {16'400, 16'250}) {
        BackendRace taken = race;
        taken.Time = time;
        EXPECT_EQ(RefusalOf("api/saveprogress", ada, RequestSaveProgressData{taken, "inventory"}), "");
    }
    EXPECT_EQ(Leaderboard().Races.at(0).Time, 16'250);
    EXPECT_EQ(Ask<ResponseContentGetFastestRaceData>(&Backend::GetFastestRace, 1, 1).value().Race->Time,
              16'250);
}

TEST_F(ServerTest, ClientsThatTrickleAreDroppedAndOthersStillServed) {
    Boot();
    constexpr std::chrono::milliseconds deadline{500};
    const LoopbackListener listener(0, std::bind_front(&GameServer::Handle, &server), deadline);
    const int port = std::stoi(listener.Address().substr(listener.Address().rfind(':') + 1));

    // One for each worker, each taken up before the request that must get through. They trickle for twenty
    // deadlines at most, unless the server drops them first.
    std::vector<std::unique_ptr<TricklingClient>> slowClients;
    for (const bool isInBody : {false, true, false, true})
        slowClients.push_back(std::make_unique<TricklingClient>(port, isInBody));
    int droppedCount = 0;
    std::thread trickling([&] {
        std::vector<bool> isDropped(slowClients.size());
        for (int line = 0; line < 200 && droppedCount < std::ssize(slowClients); ++line) {
            for (std::size_t i = 0; i < slowClients.size(); ++i) {
                if (isDropped[i] || slowClients[i]->Trickle()) continue;
                isDropped[i] = true;
                ++droppedCount;
            }
            std::this_thread::sleep_for(deadline / 10);
        }
    });
    std::this_thread::sleep_for(deadline / 5);

    EXPECT_EQ(Post(listener.Address() + BackendConfig::urlGetTime, R"({"UserData":{"InstallID":"ada"}})"),
              200);
    trickling.join();
    EXPECT_EQ(droppedCount, 4);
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
