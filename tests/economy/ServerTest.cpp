#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>
#include <fstream>

#include "app/LocalServer.h"
#include "economy/EconomyTest.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "gameplay/record/GameRecorder.h"
#include "server/RequestHead.h"

namespace Brimo {
namespace {

class ServerTest : public OnlineTest {
protected:
    void Upload(const std::string& player, int time, BackendRaceStatus status = BackendRaceStatus::Finished,
                int version = 1, const std::optional<GameRecord>& record = {}) {
        backend->SetGUID("");
        // The game takes back only ids of the shape that the server gives.
        backend->Debug_SetInstallID(fmt::format("id-{:x}", std::hash<std::string>()(player)));
        backend->SetPlayerName(player);
        const BackendProgress progress{
            Completed({.Track = 1, .TrackVersion = version, .Time = time, .RaceStatus = status},
                      record.value_or(RecordOf(time))),
            player};
        EXPECT_TRUE(Ask<ResponseContentSaveProgressData>(&Backend::SaveProgress, progress).value().Success);
    }

    /// 20 s on level 1 as the game's own server knows it, by its spawnpoint and its gate.
    static GameRecord RunOfLevel1() {
        const CourseOutline course = BakedCourse(1);
        const Vec3 spawnpoint = course.spawnpoints.at(0).spawn.value();
        const Vec3 gate = course.gates.at(0).spawn.value();
        return RecordAlong(20'000, {{course.start, spawnpoint}, {spawnpoint, gate}, {gate, course.finish}});
    }

    /// Starts the game's own server on the desktop's database, which holds `damaged`: it is set aside for a
    /// new one.
    void ExpectSetAsideAtStart(const std::string& damaged) {
        ExpectError("server.db is damaged and is set aside as server.db.damaged-1");
        serverAddress = "";
        BootDevice("desktop");
        LocalServer local;
        local.AwaitAddress();
        EXPECT_EQ(Leaderboard().RaceCount, 0);
        Upload("ada", 20'000, BackendRaceStatus::Finished, 1, RunOfLevel1());
        EXPECT_EQ(Leaderboard().RaceCount, 1);
        EXPECT_EQ(Files::Read(dataFolder / "desktop" / "server.db.damaged-1"), damaged);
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
    std::string RefusalOf(const std::string& operation, const BackendLoginData& user, const Data& data,
                          int status = 400) {
        BackendPayload<Data> request;
        request.UserData = user;
        request.OperationData = data;
        const Http::Reply reply = Send(serverAddress + operation, Json::ToText(request));
        if (reply.status == 200) return "";
        EXPECT_EQ(reply.status, status) << reply.body;
        return Json::FromText<BackendResponseBase>(reply.body).Message;
    }
};

/// A connection of this test's own, which speaks HTTP as a client that has something in mind might.
class RawClient {
public:
    /// A receive buffer of `receiveBytes` keeps the system from taking in much of a reply that is not read.
    explicit RawClient(int port, int receiveBytes = 0) {
        if (receiveBytes > 0)
            setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(descriptor); }

    bool Send(std::string_view text) {
        return send(descriptor, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
    }
    /// Whether the server has hung up or answered, which comes to the same.
    bool IsAnswered() const {
        pollfd answer{.fd = descriptor, .events = POLLIN};
        return poll(&answer, 1, 0) != 0;
    }
    /// The whole reply, read until the server hangs up or is silent for 10 s.
    std::string Reply() {
        std::string reply;
        std::array<char, 4096> bytes;
        pollfd answer{.fd = descriptor, .events = POLLIN};
        for (ssize_t count = 1; count > 0 && poll(&answer, 1, 10'000) == 1;) {
            count = recv(descriptor, bytes.data(), bytes.size(), 0);
            reply.append(bytes.data(), std::max<ssize_t>(count, 0));
        }
        return reply;
    }
    /// The status of the reply; 0 for none.
    int Status() { return StatusOf(Reply()); }
    static int StatusOf(std::string_view reply) {
        return reply.starts_with("HTTP/1.1 ") ? std::stoi(std::string(reply.substr(9, 3))) : 0;
    }

private:
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

constexpr std::string_view requestStart = "POST /api/gettime HTTP/1.1\r\nHost: 127.0.0.1\r\n";

/// A request whole, with these header lines before the usual ones.
std::string RequestOf(std::string_view path, std::string_view headerLines, std::string_view body) {
    return fmt::format(
        "POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        path, headerLines, body.size(), body);
}

std::string GetTimeWith(std::string_view headerLines) {
    return RequestOf(BackendConfig::urlGetTime, headerLines, R"({"UserData":{"InstallID":"ada"}})");
}

int PortOf(const std::string& address) {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

/// A connection that sends the start of a request, then a piece at a time and never the end: header lines,
/// or, after whole headers, bytes of the body.
class TricklingClient {
public:
    /// Where the client is slow: in its headers, in a body of stated length, small or as large as may be, or
    /// in a body sent in chunks.
    enum class Slowness { Headers, Body, LargeBody, Chunks };
    static constexpr int slownesses = 4;

    TricklingClient(int port, Slowness slowness) : client(port), piece(Pieces()[static_cast<int>(slowness)]) {
        constexpr std::array starts{
            "",
            "Content-Type: application/json\r\nContent-Length: 1000\r\n\r\n",
            "Content-Type: application/json\r\nContent-Length: 4000000\r\n\r\n",
            "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n",
        };
        EXPECT_TRUE(client.Send(std::string(requestStart) + starts[static_cast<int>(slowness)]));
    }

    /// Sends one more piece; false once the server has hung up, or answered.
    bool Trickle() { return !client.IsAnswered() && client.Send(piece); }

private:
    static std::array<const char*, slownesses> Pieces() { return {"X-Slow: 1\r\n", " ", " ", "1\r\n \r\n"}; }

    RawClient client;
    std::string piece;
};

/// brimo-server in a process of its own, as the game starts it, with a limit on the descriptors that it may
/// have; it ends with the test.
class ServerProgram {
public:
    ServerProgram(const std::filesystem::path& database, rlim_t softDescriptors, rlim_t hardDescriptors) {
        std::array<int, 2> ends;
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
        line = ends[0];
        std::string program = Application::ProgramFolder() / "brimo-server";
        std::string databaseOption = "--db=" + database.string();
        std::string endWithInput = "--end-with-input";
        const std::array<char*, 4> arguments{program.data(), databaseOption.data(), endWithInput.data(),
                                             nullptr};
        const rlimit descriptors{softDescriptors, hardDescriptors};
        process = fork();
        if (process == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            setrlimit(RLIMIT_NOFILE, &descriptors);
            execv(program.c_str(), arguments.data());
            _exit(127);
        }
        close(ends[1]);
        std::string address;
        pollfd said{.fd = line, .events = POLLIN};
        for (char byte = 0; byte != '\n' && poll(&said, 1, 10'000) == 1 && read(line, &byte, 1) == 1;)
            address += byte;
        EXPECT_THAT(address, testing::StartsWith("http://"));
        port = address.empty() ? 0 : PortOf(address);
    }
    /// With this process's own limit.
    explicit ServerProgram(const std::filesystem::path& database)
        : ServerProgram(database, OwnDescriptorLimit(), OwnDescriptorLimit()) {}
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        close(line);
    }

    int Port() const { return port; }
    /// The memory that it takes up, in megabytes.
    double ResidentMegabytes() const {
        return std::stod(Field(fmt::format("/proc/{}/status", process), "VmRSS:", 1)) / 1024.0;
    }
    /// How many descriptors it may have, as it has set its own limit.
    int DescriptorLimit() const {
        return std::stoi(Field(fmt::format("/proc/{}/limits", process), "Max open files", 3));
    }

private:
    static rlim_t OwnDescriptorLimit() {
        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        return descriptors.rlim_cur;
    }

    /// The word of the line that starts with `start`, counting the words from 0.
    static std::string Field(const std::string& file, std::string_view start, int index) {
        std::ifstream lines(file);
        for (std::string text; std::getline(lines, text);) {
            if (!text.starts_with(start)) continue;
            std::istringstream words(text);
            std::string word;
            for (int i = 0; i <= index; ++i) words >> word;
            return word;
        }
        return "0";
    }

    pid_t process = 0;
    int line = -1;
    int port = 0;
};

/// Seconds on the wall clock that `work` takes.
double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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

/// A board of many players, each with a race of their own, written straight into the file as a popular
/// level's board would have grown: player `i` is "p<i>" of installation "i<i>", with a time of 1000 + 7i %
/// 50000.
void FillBoard(const std::filesystem::path& file, int players) {
    Database board(file);
    board.Transact([&] {
        constexpr const char* count =
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 - 1)";
        board.Run(
            fmt::format("{} INSERT INTO accounts (guid, install_id, player_name) SELECT 'g' || i, 'i' || i, "
                        "'p' || i FROM n",
                        count)
                .c_str(),
            {players});
        board.Run(fmt::format("{} INSERT INTO races (guid, track, track_version, time, is_ranked, json) "
                              "SELECT 'g' || i, 1, 1, 1000 + 7 * i % 50000, 1, '{{}}' FROM n",
                              count)
                      .c_str(),
                  {players});
    });
}

std::string LeaderboardOf(int player, int percent) {
    return RequestOf(
        BackendConfig::urlGetLeaderboard, "",
        fmt::format(R"({{"UserData":{{"InstallID":"i{0}","PlayerName":"p{0}"}},)"
                    R"("OperationData":{{"Track":1,"TrackVersion":1,"PositionAsPercent":{1}}}}})",
                    player, percent));
}

TEST_F(ServerTest, ALargeBoardIsReadInPartsBesideOtherReadsAndAWrite) {
    Boot();
    constexpr int players = 100'000;
    FillBoard(dataFolder / "server.db", players);
    Upload("ada", 20'500);
    // Of equal times the earlier race ranks first, and hers is the last.
    int faster = 0;
    for (int i = 0; i < players; ++i) faster += 1000 + 7 * i % 50'000 <= 20'500;
    const auto board = Leaderboard();
    EXPECT_EQ(std::tuple(board.RaceCount, board.UserPosition, board.UserTime),
              std::tuple(players + 1, faster + 1, 20'500));
    ASSERT_EQ(board.Races.size(), 21u);
    EXPECT_EQ(board.Races[10].PlayerName, "ada");
    for (std::size_t i = 1; i < board.Races.size(); ++i) {
        EXPECT_EQ(board.Races[i].Position, board.Races[i - 1].Position + 1);
        EXPECT_LE(board.Races[i - 1].Time, board.Races[i].Time);
    }

    // Sixteen readers of far ranks at once, and a request meanwhile.
    const int port = PortOf(serverAddress);
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < 16; ++i) {
        readers.push_back(std::make_unique<RawClient>(port));
        readers.back()->Send(LeaderboardOf(players - 1 - i, i % 2 == 0 ? -1 : 50 + i));
    }
    const double seconds = SecondsOf([&] {
        RawClient ordinary(port);
        ordinary.Send(GetTimeWith(""));
        EXPECT_EQ(ordinary.Status(), 200);
    });
    EXPECT_LT(seconds, 2.0);
    for (auto& reader : readers) {
        const std::string reply = reader->Reply();
        ASSERT_EQ(RawClient::StatusOf(reply), 200) << reply;
        const auto read = Json::FromText<ResponseGetLeaderboard>(reply.substr(reply.find("\r\n\r\n") + 4));
        EXPECT_EQ(read.Content->OperationData->RaceCount, players + 1);
        EXPECT_EQ(read.Content->OperationData->Races.size(), 21u);
    }

    // A writer that holds its transaction holds up no reader.
    Database writer(dataFolder / "server.db");
    writer.Run("BEGIN IMMEDIATE");
    writer.Run("UPDATE accounts SET inventory = 'x' WHERE guid = 'g1'");
    RawClient reader(port);
    reader.Send(LeaderboardOf(7, 0));
    EXPECT_LT(SecondsOf([&] { EXPECT_EQ(reader.Status(), 200); }), 2.0);
    writer.Run("ROLLBACK");
}

TEST_F(ServerTest, AFileOfAnEarlierServerOpensWithItsBoards) {
    // As the server before wrote it: its tables, without the boards' own.
    const std::filesystem::path file = dataFolder / "earlier.db";
    {
        Database earlier(file);
        earlier.Run(R"(CREATE TABLE accounts (guid TEXT PRIMARY KEY, platform_id TEXT NOT NULL DEFAULT '',
                           install_id TEXT NOT NULL, player_name TEXT NOT NULL DEFAULT '',
                           inventory TEXT NOT NULL DEFAULT ''))");
        earlier.Run(R"(CREATE TABLE races (id INTEGER PRIMARY KEY, guid TEXT NOT NULL, track INTEGER NOT NULL,
                           track_version INTEGER NOT NULL, time INTEGER NOT NULL, is_ranked INTEGER NOT NULL,
                           json TEXT NOT NULL))");
        earlier.Run("CREATE INDEX ranking ON races (track, track_version, is_ranked, guid, time)");
        earlier.Run(R"(INSERT INTO accounts (guid, install_id, player_name)
                           VALUES ('g0', 'i0', 'p0'), ('g1', 'i1', 'p1'), ('g2', 'i2', 'p2'))");
        earlier.Run(R"(INSERT INTO races (guid, track, track_version, time, is_ranked, json)
                           VALUES ('g0', 1, 1, 9000, 1, '{}'), ('g0', 1, 1, 7000, 1, '{}'),
                                  ('g1', 1, 1, 8000, 1, '{}'), ('g1', 1, 1, 100, 0, '{}'),
                                  ('g2', 1, 1, -3, 1, '{}'), ('g2', 1, 2, 5000, 1, '{}'))");
    }
    GameServer server(file, StandingCourses());
    const std::string request = LeaderboardOf(1, 0);
    const auto reply = server.Handle(std::string(BackendConfig::urlGetLeaderboard),
                                     request.substr(request.find("\r\n\r\n") + 4));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto board = Json::FromText<ResponseGetLeaderboard>(reply.body).Content->OperationData.value();
    EXPECT_EQ(std::tuple(board.RaceCount, board.UserPosition, board.UserTime), std::tuple(2, 2, 8000));
    ASSERT_EQ(board.Races.size(), 2u);
    EXPECT_EQ(std::tuple(board.Races[0].PlayerName, board.Races[0].Time, board.Races[0].RaceId),
              std::tuple("p0", 7000, 2));
    EXPECT_EQ(CountLogged("race 5 has a time that no run could have"), 1);
}

TEST_F(ServerTest, ARaceDamagedInTheFileCostsOnlyItself) {
    Boot();
    for (const auto& [player, time] : {std::pair("p1", 1000), {"p2", 2000}, {"p3", 3000}, {"ada", 4000}})
        Upload(player, time);
    Database file(dataFolder / "server.db");
    file.Run("UPDATE races SET time = 'soon' WHERE time = 1000");
    file.Run("UPDATE races SET time = -5 WHERE time = 2000");

    for (int request = 0; request < 2; ++request) {
        const auto board = Ask<ResponseContentGetLeaderboardData>(&Backend::GetLeaderboard, 1, 1, -1);
        ASSERT_TRUE(board);
        EXPECT_EQ(std::tuple(board->RaceCount, board->UserPosition, board->UserTime), std::tuple(2, 2, 4000));
        EXPECT_EQ(board->Races.at(0).Time, 3000);
        EXPECT_EQ(Ask<ResponseContentGetFastestRaceData>(&Backend::GetFastestRace, 1, 1).value().Race->Time,
                  3000);
    }
    EXPECT_EQ(CountLogged("no run could have"), 2);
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
         {std::string("{"), std::string(100000, '['), request(""),
          request(R"(,"OperationData":{"Inventory":5})"), std::string("\"\xff\"")}) {
        EXPECT_EQ(Post(url, body), 400) << body.substr(0, 80);
    }
    EXPECT_EQ(Post(url, "{}"), BackendConfig::accountRefusedStatus) << "it names no account";
    EXPECT_EQ(Post(url, valid + std::string(LoopbackListener::maxRequestBytes, ' ')), 413);
    EXPECT_EQ(Post(url, valid, "text/plain"), 415);
    EXPECT_EQ(Post(serverAddress + "api/unknown", valid), 404);
    EXPECT_TRUE(Files::Read(dataFolder / "server.db") == before);
    EXPECT_EQ(Post(url, valid), 200);
}

TEST_F(ServerTest, ARequestCostsTimeInProportionToItsTextWhateverItsShape) {
    Boot();
    const std::string url = serverAddress + BackendConfig::urlGetTime;
    const auto request = [](const std::string& data) {
        return R"({"UserData":{"InstallID":"ada"},"OperationData":)" + data + "}";
    };
    // An object of many members, which a parse that looked through its members for each new one would read
    // in their number squared, holding a worker all the while.
    const auto secondsToServe = [&](int members) {
        std::string wide = "{";
        for (int i = 0; i < members; ++i) wide += fmt::format(R"("member{:05}":0,)", i);
        wide.back() = '}';
        const std::string body = request(wide);
        double fastest = INFINITY;
        for (int attempt = 0; attempt < 5; ++attempt)
            fastest = std::min(fastest, SecondsOf([&] { EXPECT_EQ(Post(url, body), 200); }));
        return fastest;
    };
    const double few = secondsToServe(10'000);
    EXPECT_LT(secondsToServe(40'000), 8.0 * few) << "four times the members, " << few << " s for the fewer";
}

TEST_F(ServerTest, ARequestThatWouldHoldManyTimesItsTextOnceReadIsRefused) {
    Boot();
    // Empty objects, each of which would hold some twenty times its text.
    const std::string start = R"({"UserData":{"InstallID":"ada"},"OperationData":[{})";
    const std::size_t count = (LoopbackListener::maxRequestBytes - start.size() - 2) / 3;
    const Http::Reply refused = Send(serverAddress + BackendConfig::urlGetTime,
                                     start + Repeated(",{}", static_cast<int>(count)) + "]}");
    EXPECT_EQ(refused.status, 400);
    EXPECT_THAT(Json::FromText<BackendResponseBase>(refused.body).Message,
                testing::HasSubstr("too much memory"));
}

TEST_F(ServerTest, ARefusalQuotesWhatItRefusesInBrief) {
    Boot();
    const std::string huge(3 << 20, '9');
    const auto request = [](const std::string& data) {
        return R"({"UserData":{"InstallID":"ada"},"OperationData":{"Race":)" + data + "}}";
    };
    // A number too large, a name that no value has, a text without its end.
    for (const std::string& body :
         {request(huge), request(R"({"RaceType":")" + huge + R"("})"), request('"' + huge)}) {
        const Http::Reply reply = Send(serverAddress + BackendConfig::urlSaveRace, body);
        EXPECT_EQ(reply.status, 400);
        const std::string message = Json::FromText<BackendResponseBase>(reply.body).Message;
        EXPECT_LT(message.size(), 1000u) << message.substr(0, 300);
    }

    // A record that does not read is logged once, on one line, with what could hide in it named.
    const BackendRace race{.Track = 1, .TrackVersion = 1, .Time = 1000, .RaceData = "1#5#x\n\u202e\u2028y"};
    EXPECT_EQ(Send(serverAddress + BackendConfig::urlSaveRace, request(Json::ToText(race))).status, 400);
    EXPECT_EQ(CountLogged("Game Record not valid"), 1);
    EXPECT_EQ(CountLogged(R"(x\n\u202e\u2028y)"), 1);
    for (const char* raw : {"\n", "\u202e", "\u2028"}) EXPECT_EQ(CountLogged(raw), 0) << raw;
}

TEST_F(ServerTest, ARaceTheGameCouldNotHaveRunIsRefusedByItsField) {
    Boot();
    // Its record spans 16.5 s, and the name is as long as the game shows, in characters.
    const BackendLoginData ada{.InstallID = "ada", .PlayerName = Repeated("Å", 15)};
    const BackendRace race = Completed(
        {.UserName = ada.PlayerName, .Track = 1, .TrackVersion = 1, .Time = 16'400}, RecordOf(16'400));

    // Records that tell of the right time in a way that the game's recorder never writes.
    const auto forged = [](int time, const std::function<void(GameRecord&)>& change) {
        return [=](BackendRace& bad) {
            GameRecord record = RecordOf(time);
            bad.Time = time;
            bad = Completed(bad, record);
            GameRecord changed(bad.RaceData);
            change(changed);
            bad.RaceData = changed.Encode();
        };
    };
    const struct {
        std::string field;
        std::function<void(BackendRace&)> change;
    } cases[]{
        {"Race.RaceData", forged(10'000,
                                 [](GameRecord& record) {
                                     record.positionRezolution = 500;
                                     record.positions.resize(1);
                                     record.angularVelocities.resize(1);
                                     record.groundNormals.resize(1);
                                 })},
        {"Race.RaceData", forged(16'400, [](GameRecord& record) { record.angularVelocities.resize(1); })},
        {"Race.RaceData", forged(16'400, [](GameRecord& record) { record.groundNormals.pop_back(); })},
        {"Race.RaceData", forged(16'400, [](GameRecord& record) { record.groundNormals.push_back({}); })},
        {"Race.RaceData", forged(16'400,
                                 [](GameRecord& record) {
                                     record.angularVelocityRezolution = 10;
                                     record.angularVelocities.resize(record.angularVelocities.size() * 2);
                                 })},
        {"Race.Time", forged(600'101, [](GameRecord&) {})},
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
    EXPECT_THAT(
        RefusalOf("api/saverace", longName, RequestSaveRaceData{race}, BackendConfig::accountRefusedStatus),
        testing::HasSubstr("UserData.PlayerName"));
    // Names that hide what they hold, or turn the text around them.
    for (const std::string& hiding :
         {std::string("a\0b", 3), std::string("a\nb"), std::string("\x7f"), std::string("a\u0085"),
          std::string("a\u202Eb"), std::string("\u2067a"), std::string("a\u200F"), std::string("\u061C")}) {
        SCOPED_TRACE(testing::PrintToString(hiding));
        BackendLoginData hidden = ada;
        hidden.PlayerName = hiding;
        EXPECT_THAT(
            RefusalOf("api/saverace", hidden, RequestSaveRaceData{race}, BackendConfig::accountRefusedStatus),
            testing::HasSubstr("UserData.PlayerName"));
        BackendRace hiddenRace = race;
        hiddenRace.UserName = hiding;
        EXPECT_THAT(RefusalOf("api/saverace", ada, RequestSaveRaceData{hiddenRace}),
                    testing::HasSubstr("OperationData.Race.UserName"));
    }
    EXPECT_THAT(RefusalOf("api/solveconflict", ada,
                          RequestSolveConflictData{.ConflictType = static_cast<LoginConflictType>(7)}),
                testing::HasSubstr("OperationData.ConflictType"));
    EXPECT_EQ(Leaderboard().RaceCount, 0);
    EXPECT_EQ(CheckConflict().Inventory, "");

    // A time a little off what the record spans is still the same run, and so is one that ends in the frame
    // that passes the limit of ten minutes. A record may hold any step of its last sample's span.
    for (const int time : {16'400, 16'250, 600'003, 600'100}) {
        BackendRace taken = race;
        taken.Time = time;
        taken = Completed(taken, time == 16'250 ? RecordOf(16'400) : RecordOf(time));
        EXPECT_EQ(RefusalOf("api/saveprogress", ada, RequestSaveProgressData{taken, "inventory"}), "")
            << time;
    }
    BackendLoginData chinese = ada;
    chinese.PlayerName = Repeated("赛", 15);
    BackendRace chineseRace = race;
    chineseRace.UserName = chinese.PlayerName;
    EXPECT_EQ(RefusalOf("api/saverace", chinese, RequestSaveRaceData{chineseRace}), "");

    GameRecorder& recorder = GameRecorder::Init();
    recorder.SetBrimoTarget(Spawn<BrimoTarget>());
    for (const int steps : {816, 817, 818, 819, 820, 821}) {
        recorder.StartRecording();
        RunSteps(steps);
        recorder.PauseRecording();
        const BackendRace taken = Completed(race, *recorder.GetGameRecord());
        EXPECT_EQ(RefusalOf("api/saveprogress", ada, RequestSaveProgressData{taken, "inventory"}), "")
            << steps;
    }
    EXPECT_EQ(Leaderboard().Races.at(0).Time, 16'250);
    EXPECT_EQ(Ask<ResponseContentGetFastestRaceData>(&Backend::GetFastestRace, 1, 1).value().Race->Time,
              16'250);
}

TEST_F(ServerTest, OnlyARaceThatASphereCouldHaveRunOnItsLevelIsTaken) {
    // A server that knows the game's own courses, as the build has baked them.
    GameServer real(dataFolder / "real.db");
    const CourseOutline course = BakedCourse(1);
    const auto refusal = [&](const BackendRace& race) {
        BackendPayload<RequestSaveRaceData> request;
        request.UserData = BackendLoginData{.InstallID = "ada"};
        request.OperationData = RequestSaveRaceData{race};
        const LoopbackListener::Answer answer =
            real.Handle(BackendConfig::urlSaveRace, Json::ToText(request));
        return answer.status == 200 ? "" : Json::FromText<BackendResponseBase>(answer.body).Message;
    };
    const auto raceOf = [](int time, const GameRecord& record,
                           BackendRaceStatus status = BackendRaceStatus::Finished, int respawns = 0) {
        return Completed(
            {.Track = 1, .TrackVersion = 1, .Time = time, .Respawns = respawns, .RaceStatus = status},
            record);
    };
    const auto withText = [](BackendRace race, std::string text) {
        race.RaceData = std::move(text);
        return race;
    };
    const auto withField = [](const BackendRace& race, std::size_t index, const std::string& value) {
        std::vector<std::string_view> fields = Strings::Split(race.RaceData, GameRecord::delimiterProps);
        fields.at(index) = value;
        return fmt::format("{}", fmt::join(fields, std::string(1, GameRecord::delimiterProps)));
    };
    // Straight from mark to mark, which no sphere keeps to, but no faster than one rolls.
    constexpr int time = 20'000;
    const Vec3 start = course.start;
    const Vec3 spawnpoint = course.spawnpoints.at(0).spawn.value();
    const Vec3 gate = course.gates.at(0).spawn.value();
    const Vec3 finish = course.finish;
    const std::vector<std::pair<Vec3, Vec3>> route{{start, spawnpoint}, {spawnpoint, gate}, {gate, finish}};
    const BackendRace run = raceOf(time, RecordAlong(time, route));
    const std::string normals(Strings::Split(run.RaceData, GameRecord::delimiterProps).back());
    const Vec3 offTrack = gate + Vec3(0, 0, 40);

    const struct {
        const char* forgery;
        BackendRace race;
        const char* refusal;
    } forgeries[]{
        {"a single sample at the origin", raceOf(1, RecordOf(1)), "from the start"},
        {"standing still at the start", raceOf(5'000, RecordAlong(5'000, {{start, start}})), "gate 1"},
        {"the whole way in 5 s", raceOf(5'000, RecordAlong(5'000, route)), "faster than a sphere"},
        {"about 1,000,000 km/h", raceOf(5'000, RecordAlong(5'000, {{start, start + Vec3(0, 0, 1'388'889)}})),
         "faster than a sphere"},
        {"a jump to where no sphere respawns",
         raceOf(time, RecordAlong(time, {{start, spawnpoint}, {spawnpoint, gate}, {offTrack, finish}})),
         "not to a spawn"},
        {"somewhere else to the finish", raceOf(time, RecordAlong(time, {{start + Vec3(30, 0, 0), finish}})),
         "from the start"},
        {"most of the way",
         raceOf(time,
                RecordAlong(
                    time, {{start, spawnpoint}, {spawnpoint, gate}, {gate, Math::Lerp(gate, finish, 0.8f)}})),
         "ends"},
        {"angular velocities to -30 decimals", withText(run, withField(run, 9, "-30")), "no record"},
        {"ground normals to 60 decimals", withText(run, withField(run, 12, "60")), "no record"},
        {"a field after the last", withText(run, run.RaceData + "#more"), "holds more"},
        {"a fourth component", withText(run, withField(run, 13, normals + ",7")), "holds more"},
        {"megabytes after the last field", withText(run, run.RaceData + "#" + std::string(3'500'000, 'x')),
         "longer than any record"},
    };
    for (const auto& [forgery, race, expected] : forgeries) {
        SCOPED_TRACE(forgery);
        EXPECT_THAT(refusal(race),
                    testing::AllOf(testing::HasSubstr("OperationData.Race."), testing::HasSubstr(expected)));
    }
    BackendRace otherVersion = run;
    otherVersion.TrackVersion = 2;
    EXPECT_THAT(refusal(otherVersion), testing::HasSubstr("OperationData.Race.TrackVersion"));

    // A respawn puts the sphere on the spawn last reached; a run that was left need not reach the finish.
    const std::vector<std::pair<Vec3, Vec3>> fallen{
        {start, spawnpoint}, {spawnpoint, gate}, {gate, offTrack}, {gate, finish}};
    EXPECT_EQ(refusal(raceOf(time, RecordAlong(time, fallen), BackendRaceStatus::Finished, 1)), "");
    EXPECT_EQ(refusal(raceOf(time, RecordAlong(time, {{start, Math::Lerp(start, spawnpoint, 0.5f)}}),
                             BackendRaceStatus::Quit)),
              "");
    EXPECT_EQ(refusal(run), "");
}

TEST_F(ServerTest, ANameThatShowsNothingIsRefusedAndARefusedAccountIsToldApart) {
    Boot();
    const BackendLoginData ada{.InstallID = "ada", .PlayerName = "Ada"};
    const BackendRace race =
        Completed({.UserName = "Ada", .Track = 1, .TrackVersion = 1, .Time = 16'400}, RecordOf(16'400));
    const std::pair<std::string, const char*> unseens[]{
        {"  ", "has no visible character"},           {"\u2800\u3000", "has no visible character"},
        {"\u200B\u200D", "holds a hidden character"}, {"\u3164", "holds a hidden character"},
        {"Ada\uFE0F", "holds a hidden character"},
    };
    for (const auto& [unseen, why] : unseens) {
        SCOPED_TRACE(testing::PrintToString(unseen));
        BackendLoginData unseenUser = ada;
        unseenUser.PlayerName = unseen;
        EXPECT_THAT(RefusalOf("api/saveprogress", unseenUser, RequestSaveProgressData{race, "inventory"},
                              BackendConfig::accountRefusedStatus),
                    testing::HasSubstr(std::string("UserData.PlayerName ") + why));
        BackendRace unseenRace = race;
        unseenRace.UserName = unseen;
        EXPECT_THAT(RefusalOf("api/saveprogress", ada, RequestSaveProgressData{unseenRace, "inventory"}),
                    testing::HasSubstr(std::string("OperationData.Race.UserName ") + why));
    }
    EXPECT_EQ(Leaderboard().RaceCount, 0);
}

TEST_F(ServerTest, ClientsThatTrickleAreDroppedAndOthersStillServed) {
    Boot();
    constexpr std::chrono::milliseconds deadline{500};
    const LoopbackListener listener(0, std::bind_front(&GameServer::Handle, &server), deadline);
    const int port = PortOf(listener.Address());

    // Each taken up before the request that must get through, in its headers or its body. They trickle for
    // twenty deadlines at most, unless the server drops them first.
    std::vector<std::unique_ptr<TricklingClient>> slowClients;
    using enum TricklingClient::Slowness;
    for (const TricklingClient::Slowness slowness : {Headers, Body, Headers, Body})
        slowClients.push_back(std::make_unique<TricklingClient>(port, slowness));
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

TEST_F(ServerTest, HeadersAreBoundedInSizeAndCountAndAFloodOfThemIsCut) {
    Boot();
    const int port = PortOf(serverAddress);
    const auto lines = [](int count, std::size_t length) {
        return Repeated(fmt::format("X-Line: {}\r\n", std::string(length, 'a')), count);
    };
    for (const auto& [headers, status] : {std::pair(lines(20, 10), 200),
                                          {lines(100, 10), 431},
                                          {lines(1, 20'000), 431},
                                          {lines(4, 3000), 200}}) {
        RawClient client(port);
        client.Send(GetTimeWith(headers));
        EXPECT_EQ(client.Status(), status) << headers.size() << " bytes of headers";
    }

    // One that falls silent is told why it is dropped.
    RawClient silent(port);
    silent.Send(requestStart);
    EXPECT_EQ(silent.Status(), 408);
    // One whose body comes in chunks, which only a worker could wait for, is told to say its length.
    RawClient chunked(port);
    chunked.Send(std::string(requestStart) +
                 "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.Status(), 411);

    // One that sends header lines, or a body past a short deadline, as fast as it can, for ten seconds at
    // most.
    constexpr std::chrono::milliseconds deadline{500};
    const LoopbackListener listener(0, std::bind_front(&GameServer::Handle, &server), deadline);
    const std::string bodyStart = "Content-Type: application/json\r\nContent-Length: 100000000000\r\n\r\n";
    for (const auto& [floodPort, start, piece] :
         {std::tuple(port, std::string(requestStart), lines(1, 1000)),
          {PortOf(listener.Address()), std::string(requestStart) + bodyStart, std::string(1000, ' ')}}) {
        RawClient flood(floodPort);
        flood.Send(start);
        std::size_t sent = 0;
        const double seconds = SecondsOf([&] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < end && flood.Send(piece)) sent += piece.size();
        });
        EXPECT_LT(seconds, 5.0) << sent << " bytes sent";
    }
    EXPECT_EQ(Post(serverAddress + BackendConfig::urlGetTime, R"({"UserData":{"InstallID":"ada"}})"), 200);

    // Large bodies that stop short of their end, as many as the server gathers at once: a small request after
    // them is still gathered and served, and they are dropped at their deadline.
    const LoopbackListener patient(0, std::bind_front(&GameServer::Handle, &server), 6 * deadline);
    std::vector<std::unique_ptr<RawClient>> largeClients;
    for (int i = 0; i < 8; ++i) {
        RawClient& client =
            *largeClients.emplace_back(std::make_unique<RawClient>(PortOf(patient.Address())));
        client.Send(
            RequestOf(BackendConfig::urlGetTime, "", std::string(LoopbackListener::maxRequestBytes, ' '))
                .substr(0, LoopbackListener::maxRequestBytes));
    }
    RawClient next(PortOf(patient.Address()));
    next.Send(GetTimeWith(""));
    EXPECT_EQ(next.Status(), 200);
    // A larger one waits for them to be dropped, and is then read on.
    std::this_thread::sleep_for(2 * deadline);
    RawClient larger(PortOf(patient.Address()));
    larger.Send(RequestOf(BackendConfig::urlGetTime, "",
                          R"({"UserData":{"InstallID":"ada"}})" + std::string(100'000, ' ')));
    for (auto& client : largeClients) EXPECT_EQ(client->Status(), 408);
    EXPECT_EQ(larger.Status(), 200);

    // The largest request that the game sends, a ten-minute run that falls and goes far out from the
    // origin, is far below the limit.
    constexpr int longestRun = 600'000;
    constexpr Vec3 below{0.0f, -100.0f, 0.0f};
    constexpr Vec3 farthest{-6999.999f, -999.999f, -6999.999f};
    GameRecord record = RecordAlong(longestRun, {{Vec3(), below}, {below, farthest}});
    // Spinning as a sphere on that ground rolls.
    for (Vec3& velocity : record.angularVelocities) velocity = {99.999f, -99.999f, -99.999f};
    for (Vec3& normal : record.groundNormals) normal = {-0.577f, -0.577f, -0.577f};
    const BackendRace race = Completed({.UserName = Repeated("Å", 15),
                                        .Track = 1,
                                        .TrackVersion = 1,
                                        .Time = longestRun,
                                        .RaceStatus = BackendRaceStatus::FinishedFail},
                                       record);
    BackendPayload<RequestSaveProgressData> request;
    request.UserData = BackendLoginData{.InstallID = "ada", .PlayerName = race.UserName};
    request.OperationData = RequestSaveProgressData{race, economy->GetUserInventoryJson()};
    const std::string body = Json::ToText(request);
    EXPECT_EQ(Post(serverAddress + BackendConfig::urlSaveProgress, body), 200);
    EXPECT_LT(body.size() * 10, LoopbackListener::maxRequestBytes) << body.size();
}

TEST_F(ServerTest, TheGateTellsEachRequestsLengthOrRefusesItAtOnce) {
    Boot();
    const int port = PortOf(serverAddress);
    const std::string getTime = R"({"UserData":{"InstallID":"ada"}})";
    const std::string longLine = "X-Long: " + std::string(RequestHead::maxLineBytes, 'a') + "\r\n";
    // Header lines after the request line and the content type, each head sent with a byte of body and then
    // nothing, as a client that means to hold a worker would. Whatever the library might read otherwise is
    // refused before a worker sees it.
    const struct {
        std::string lines;
        int status;
    } cases[]{
        {"", 411},
        {"Content-Length : 100\r\n", 400},
        {"Content-Length\t: 100\r\n", 400},
        {"Content-Length: -1\r\n", 400},
        {"Content-Length: 100abc\r\n", 400},
        {"Content-Length: +33\r\n", 400},
        {"Content-Length: %31%30\r\n", 400},
        {"Content-Length: \r\n", 400},
        {"Content-Length: 18446744073709551621\r\n", 413},
        {"Content-Length: 5\r\nContent-Length: 5\r\n", 400},
        {"Content-Length: 1\r\nContent-Length: 100\r\n", 400},
        {"Content-Length: 1\r\n 00\r\n", 400},
        {"X-Before: 1\nContent-Length: 100\r\n", 400},
        {"Content-Length: 100\rX-After: 1\r\n", 400},
        {"Transfer-Encoding : chunked\r\n", 411},
        {"transfer-encoding: CHUNKED\r\nContent-Length: 100\r\n", 411},
        {longLine, 431},
    };
    std::vector<std::unique_ptr<RawClient>> clients;
    for (const auto& each : cases) {
        clients.push_back(std::make_unique<RawClient>(port));
        clients.back()->Send(
            fmt::format("{}Content-Type: application/json\r\n{}\r\n{{", requestStart, each.lines));
    }
    const double seconds = SecondsOf([&] {
        RawClient ordinary(port);
        ordinary.Send(GetTimeWith(""));
        EXPECT_EQ(ordinary.Status(), 200);
    });
    EXPECT_LT(seconds, 2.0);
    // Cases, blanks and tabs around a length are read alike by both.
    RawClient spelled(port);
    spelled.Send(fmt::format("{}Content-Type: application/json\r\ncontent-LENGTH:\t {} \t\r\n\r\n{}",
                             requestStart, getTime.size(), getTime));
    EXPECT_EQ(spelled.Status(), 200);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string reply = clients[i]->Reply();
        EXPECT_EQ(RawClient::StatusOf(reply), cases[i].status) << cases[i].lines.substr(0, 60);
        // Every refusal is the server's own, in its envelope.
        const std::string_view body =
            std::string_view(reply).substr(std::min(reply.find("\r\n\r\n"), reply.size()));
        EXPECT_THAT(body, testing::HasSubstr(fmt::format(R"({{"Status":{},)", cases[i].status)))
            << cases[i].lines.substr(0, 60);
    }

    // A request that has no body to read need not say how long it is.
    RawClient bodiless(port);
    bodiless.Send("GET /api/gettime HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(bodiless.Status(), 404);
}

/// A gzip member that unpacks to many zeros: a literal, and then matches of 258 bytes a step back, 13 bits
/// each, in one block of the fixed codes.
std::string GzipOfZeros(std::size_t packedBytes) {
    std::string packed = std::string("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
    std::uint64_t bits = 0;
    int bitCount = 0;
    const auto put = [&](std::uint32_t value, int count) {
        bits |= std::uint64_t{value} << bitCount;
        for (bitCount += count; bitCount >= 8; bitCount -= 8, bits >>= 8) packed += static_cast<char>(bits);
    };
    // Huffman codes go in from their highest bit.
    const auto putCode = [&](std::uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) put(code >> bit & 1, 1);
    };
    put(0b011, 3);     // the last block, of fixed codes
    putCode(0x30, 8);  // a zero
    std::size_t zeros = 1;
    for (; packed.size() < packedBytes; zeros += 258) {
        putCode(0xc5, 8);  // 258 bytes
        putCode(0, 5);     // from one back
    }
    putCode(0, 7);  // the end of the block
    put(0, 7);
    std::uint32_t crc = 0xffffffff;
    for (std::size_t i = 0; i < zeros; ++i)
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    for (const std::uint32_t word : {~crc, static_cast<std::uint32_t>(zeros)})
        for (int shift = 0; shift < 32; shift += 8) packed += static_cast<char>(word >> shift);
    return packed;
}

TEST_F(ServerTest, APackedBodyIsRefusedBeforeAnyOfItIsUnpacked) {
    Boot();
    const int port = PortOf(serverAddress);
    // Eight at once, each of 64 KB that unpack to some 10 MB.
    const std::string bomb = GzipOfZeros(64 << 10);
    std::vector<std::unique_ptr<RawClient>> packers;
    for (int i = 0; i < 8; ++i) {
        packers.push_back(std::make_unique<RawClient>(port));
        packers.back()->Send(RequestOf(BackendConfig::urlGetLeaderboard, "Content-Encoding: gzip\r\n", bomb));
    }
    const double seconds = SecondsOf([&] {
        RawClient ordinary(port);
        ordinary.Send(GetTimeWith(""));
        EXPECT_EQ(ordinary.Status(), 200);
    });
    EXPECT_LT(seconds, 2.0);
    for (auto& packer : packers) EXPECT_EQ(packer->Status(), 415);

    // However it is spelled; a coding that leaves the body as it is is no packing.
    const std::string getTime = R"({"UserData":{"InstallID":"ada"}})";
    for (const auto& [coding, status] : {std::pair("GZip", 415),
                                         {" deflate ", 415},
                                         {"br", 415},
                                         {"x-gzip", 415},
                                         {"identity, gzip", 415},
                                         {"compress", 415},
                                         {"", 415},
                                         {"Identity", 200}}) {
        RawClient client(port);
        client.Send(
            RequestOf(BackendConfig::urlGetTime, fmt::format("content-encoding:{}\r\n", coding), getTime));
        EXPECT_EQ(client.Status(), status) << coding;
    }
}

TEST_F(ServerTest, SlowClientsThatReconnectHoldUpNoOne) {
    Boot();
    const int port = PortOf(serverAddress);
    for (const int count : {8, 64}) {
        SCOPED_TRACE(fmt::format("{} slow clients of each kind", count));
        // Each sends a header line, or a byte of its body, a second, and connects again once dropped.
        std::vector<std::unique_ptr<TricklingClient>> slowClients(TricklingClient::slownesses * count);
        std::atomic<bool> isDone = false;
        std::thread trickling([&] {
            while (!isDone) {
                for (std::size_t i = 0; i < slowClients.size(); ++i) {
                    std::unique_ptr<TricklingClient>& client = slowClients[i];
                    if (!client || !client->Trickle())
                        client = std::make_unique<TricklingClient>(
                            port, static_cast<TricklingClient::Slowness>(i % TricklingClient::slownesses));
                }
                for (int tenth = 0; tenth < 10 && !isDone; ++tenth)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        // Long enough for every slow client to be dropped and to come back.
        for (int request = 0; request < 12; ++request) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            int status = 0;
            const double seconds = SecondsOf([&] {
                RawClient client(port);
                client.Send(GetTimeWith(""));
                status = client.Status();
            });
            EXPECT_EQ(status, 200);
            EXPECT_LT(seconds, 2.0) << "request " << request;
        }
        isDone = true;
        trickling.join();
    }

    // A burst of requests that all come at once is served whole.
    std::vector<std::unique_ptr<RawClient>> burst;
    for (int i = 0; i < 2000; ++i)
        burst.emplace_back(std::make_unique<RawClient>(port))->Send(GetTimeWith(""));
    EXPECT_EQ(std::ranges::count_if(burst, [](auto& client) { return client->Status() == 200; }), 2000);
}

TEST_F(ServerTest, TheBytesThatWaitKeepWithinOneBudgetAndAreGivenBackAfter) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and quarantine hide what the server itself holds";
#endif
    const ServerProgram program(dataFolder / "flooded.db");
    const double before = program.ResidentMegabytes();
    // Each sends all but the last byte of a body of 64 KB, the largest that never waits for large ones, and
    // falls silent; together they send some 100 MB.
    constexpr int floodCount = 1500;
    const std::string request = RequestOf(BackendConfig::urlGetTime, "", std::string(64 << 10, ' '));
    std::vector<std::unique_ptr<RawClient>> flood;
    double peak = before;
    for (int i = 0; i < floodCount; ++i) {
        flood.push_back(std::make_unique<RawClient>(program.Port()));
        EXPECT_TRUE(flood.back()->Send(std::string_view(request).substr(0, request.size() - 1)));
        if (i % 50 == 0) peak = std::max(peak, program.ResidentMegabytes());
    }
    for (int sample = 0; sample < 100; ++sample) {
        peak = std::max(peak, program.ResidentMegabytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    RawClient ordinary(program.Port());
    ordinary.Send(GetTimeWith(""));
    EXPECT_EQ(ordinary.Status(), 200);
    EXPECT_LT(peak - before, 100.0) << before << " MB at first";

    // Past the budget, those that fell silent first were told why they were cut.
    std::vector<int> cutStatuses;
    for (auto& client : flood)
        if (client->IsAnswered()) cutStatuses.push_back(client->Status());
    EXPECT_GT(std::ssize(cutStatuses), floodCount / 4);
    EXPECT_EQ(std::ranges::count(cutStatuses, 503), std::ssize(cutStatuses));

    flood.clear();
    double after = 0;
    for (int sample = 0; sample < 200 && (after = program.ResidentMegabytes()) > before + 16; ++sample)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LT(after, before + 16) << "after a peak of " << peak << " MB";
}

TEST_F(ServerTest, ServersStartedAtOnceOnAMissingFileAllServeTheOneTheyMade) {
    for (int round = 0; round < 10; ++round) {
        const std::filesystem::path file = dataFolder / fmt::format("shared-{}.db", round);
        std::array<std::unique_ptr<ServerProgram>, 3> servers;
        std::vector<std::thread> starting;
        for (auto& server : servers)
            starting.emplace_back([&] { server = std::make_unique<ServerProgram>(file); });
        for (std::thread& each : starting) each.join();
        // Each writes a new player of its own into the file, and reads the others'.
        for (std::size_t i = 0; i < servers.size(); ++i) {
            RawClient client(servers[i]->Port());
            client.Send(RequestOf(BackendConfig::urlGetTime, "",
                                  fmt::format(R"({{"UserData":{{"InstallID":"player-{}"}}}})", i)));
            const std::string reply = client.Reply();
            ASSERT_EQ(RawClient::StatusOf(reply), 200) << round << ": " << reply;
        }
        EXPECT_EQ(Database(file).Run("SELECT count(*) FROM accounts").at(0).Int(0), 3) << round;
    }
}

TEST_F(ServerTest, RequestsThatAreDearToReadKeepTheServerSmallAndLeaveItAsItWas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and quarantine hide what the server itself holds";
#endif
    const ServerProgram program(dataFolder / "dear.db");
    const double before = program.ResidentMegabytes();
    std::atomic<double> peak = before;
    std::atomic<bool> isDone = false;
    std::thread sampling([&] {
        for (; !isDone; std::this_thread::sleep_for(std::chrono::milliseconds(5)))
            peak = std::max(peak.load(), program.ResidentMegabytes());
    });
    // Bodies of a megabyte, far larger than any of the game's, of the shapes that take most to read.
    constexpr std::size_t bodyBytes = 1'000'000;
    for (const char* element : {R"("")", "{}", "0", R"({"a":""})"}) {
        std::string body = "[";
        while (body.size() < bodyBytes) body.append(element).append(",");
        body.back() = ']';
        const std::string request = RequestOf(BackendConfig::urlGetTime, "", body);
        for (const int atOnce : {8, 32}) {
            std::vector<std::unique_ptr<RawClient>> clients;
            for (int i = 0; i < atOnce; ++i) {
                clients.push_back(std::make_unique<RawClient>(program.Port()));
                clients.back()->Send(request);
            }
            // Everyday requests do not wait behind them.
            const double seconds = SecondsOf([&] {
                RawClient ordinary(program.Port());
                ordinary.Send(GetTimeWith(""));
                EXPECT_EQ(ordinary.Status(), 200);
            });
            EXPECT_LT(seconds, 2.0) << element;
            for (auto& client : clients) EXPECT_THAT(client->Status(), testing::AnyOf(400, 503)) << element;
        }
    }
    // Once idle, it gives back what the burst took.
    double after = 0;
    for (int sample = 0; sample < 200 && (after = program.ResidentMegabytes()) > before + 16; ++sample)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    isDone = true;
    sampling.join();
    EXPECT_LT(peak, 150.0) << before << " MB at first";
    EXPECT_LT(after, before + 16) << "after a peak of " << peak << " MB";
}

TEST_F(ServerTest, IdleClientsLeaveTheDatabaseTheDescriptorsThatItNeeds) {
    // It raises its limit to the hard one, and keeps some of it for the database.
    const ServerProgram program(dataFolder / "crowded.db", 128, 256);
    EXPECT_EQ(program.DescriptorLimit(), 256);

    // Far more idle clients than it may have, each of which connects again once it is cut.
    std::vector<std::unique_ptr<RawClient>> idle(600);
    std::atomic<bool> isDone = false;
    int cutCount = 0;
    std::thread crowding([&] {
        while (!isDone) {
            for (auto& client : idle) {
                if (client && !client->IsAnswered()) continue;
                // Those cut to let others in are told why.
                if (client && client->Status() == 503) ++cutCount;
                client = std::make_unique<RawClient>(program.Port());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    // New players, each of whom the server writes down.
    for (int request = 0; request < 10; ++request) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        RawClient client(program.Port());
        client.Send(RequestOf(BackendConfig::urlGetTime, "",
                              fmt::format(R"({{"UserData":{{"InstallID":"player-{}"}}}})", request)));
        const std::string reply = client.Reply();
        EXPECT_EQ(RawClient::StatusOf(reply), 200) << reply.substr(reply.find("\r\n\r\n") + 4);
    }
    isDone = true;
    crowding.join();
    EXPECT_GT(cutCount, 0);
}

TEST_F(ServerTest, AClientThatReadsNoReplyHoldsAWorkerOnlyUntilTheDeadline) {
    constexpr std::chrono::milliseconds deadline{500};
    // Larger than the system takes in for a client that does not read.
    const std::string large(6 << 20, ' ');
    const LoopbackListener listener(
        0,
        [&](const std::string& path, const std::string&) {
            return LoopbackListener::Answer{.body = path == "large" ? large : "{}"};
        },
        deadline);
    const int port = PortOf(listener.Address());
    // As many as there are workers.
    std::vector<std::unique_ptr<RawClient>> deaf;
    for (int i = 0; i < 8; ++i) {
        deaf.push_back(std::make_unique<RawClient>(port, 4096));
        deaf.back()->Send(RequestOf("large", "", "{}"));
    }
    std::this_thread::sleep_for(deadline / 5);
    const double seconds = SecondsOf([&] {
        RawClient ordinary(port);
        ordinary.Send(RequestOf("small", "", "{}"));
        EXPECT_EQ(ordinary.Status(), 200);
    });
    EXPECT_LT(seconds, 4 * std::chrono::duration<double>(deadline).count());
}

TEST_F(ServerTest, ARequestThatTakesLongToReadHoldsUpNoOther) {
    const LoopbackListener listener(0, std::bind_front(&GameServer::Handle, &server));
    const int port = PortOf(listener.Address());
    // A record of a million samples takes a while to read, whatever the server then makes of it.
    BackendPayload<RequestSaveRaceData> request;
    request.UserData = BackendLoginData{.InstallID = "ada"};
    request.OperationData = RequestSaveRaceData{
        {.Track = 1,
         .TrackVersion = 1,
         .Time = 1000,
         .RaceData = "1#5#1.2#19#1.0#5#3#" + Repeated("0,0,0|", 600'000) + "0,0,0#20#3#0,0,0#20#3#0,0,0"}};
    const std::string large = Json::ToText(request);
    ASSERT_LT(large.size(), LoopbackListener::maxRequestBytes);

    RawClient slow(port);
    std::atomic<int> slowStatus = 0;
    std::atomic<bool> isSent = false;
    std::thread reading([&] {
        EXPECT_TRUE(slow.Send(RequestOf(BackendConfig::urlSaveRace, "", large)));
        isSent = true;
        isSent.notify_one();
        slowStatus = slow.Status();
    });
    // By then the server has the last of it, or will in a moment.
    isSent.wait(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RawClient ordinary(port);
    ordinary.Send(GetTimeWith(""));
    const double seconds = SecondsOf([&] { EXPECT_EQ(ordinary.Status(), 200); });
    const int statusWhenAnswered = slowStatus;
    reading.join();
    EXPECT_EQ(statusWhenAnswered, 0) << "the large one was answered first, " << seconds << " s";
    EXPECT_EQ(slowStatus, 400);
}

TEST_F(ServerTest, APortInUseIsRefusedWithTheSystemsReason) {
    const int port = PortOf(serverAddress);
    EXPECT_THAT([&] { LoopbackListener second(port, std::bind_front(&GameServer::Handle, &server)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    fmt::format("cannot listen on port {}: {}", port, std::strerror(EADDRINUSE)))));
}

TEST_F(ServerTest, TheGameRunsItsOwnWhenNoneIsSet) {
    for (const int expectedRaces : {0, 1}) {
        serverAddress = "";
        BootDevice("desktop");
        {
            LocalServer local;
            local.AwaitAddress();
            EXPECT_EQ(Leaderboard().RaceCount, expectedRaces);
            Upload("ada", 20'000, BackendRaceStatus::Finished, 1, RunOfLevel1());
        }
        EXPECT_EQ(Post(BackendConfig::urlBase(), "{}"), 0);
    }
}

TEST_F(ServerTest, AServerThatCannotTellEveryLevelsCourseDoesNotStart) {
    CourseOutline::Catalogue courses = StandingCourses();
    courses.erase({7, 1});
    EXPECT_THAT([&] { GameServer unsure(dataFolder / "unsure.db", courses); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("level 7 has no course")));

    const std::filesystem::path folder = dataFolder / "LevelBundles";
    EXPECT_THAT([&] { CourseOutline::LoadAll(folder); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(folder.string())));
    ASSERT_TRUE(Files::Write(folder / "007_v01.course", R"({"id":7,"version":1,"start":{"x":)"));
    EXPECT_THAT([&] { CourseOutline::LoadAll(folder); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("007_v01.course")));
    // Whole, but with a spawnpoint that tells no spawn.
    const CourseOutline nowhere{.id = 7, .version = 1, .spawnpoints = {{.high = Vec3(1)}}};
    ASSERT_TRUE(Files::Write(folder / "007_v01.course", Json::ToText(nowhere)));
    EXPECT_THAT([&] { CourseOutline::LoadAll(folder); },
                testing::ThrowsMessage<DataError>(testing::AllOf(testing::HasSubstr("007_v01.course"),
                                                                 testing::HasSubstr("spawnpoint 1"))));
}

/// While it lives, SQLite's reads from the `first`-th on fail as a disk that cannot be read does, `count` of
/// them. SQLite lets its calls to the system be replaced for this.
class FailingReads {
public:
    FailingReads(int first, int count) {
        toPass = first - 1;
        toFail = count;
        for (Call& call : calls) {
            call.real = vfs->xGetSystemCall(vfs, call.name);
            if (call.real) vfs->xSetSystemCall(vfs, call.name, call.fake);
        }
    }
    FailingReads(const FailingReads&) = delete;
    ~FailingReads() {
        for (const Call& call : calls)
            if (call.real) vfs->xSetSystemCall(vfs, call.name, nullptr);
    }

    static constexpr int forGood = 1 << 30;

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr fake;
        sqlite3_syscall_ptr real;
    };

    static bool Fails() {
        if (toPass-- > 0 || toFail <= 0) return false;
        --toFail;
        errno = EIO;
        return true;
    }
    template <class... Arguments>
    static ssize_t Read(int descriptor, void* bytes, std::size_t size, Arguments... offset) {
        constexpr std::size_t index = sizeof...(Arguments) == 0 ? 0 : 1;
        using Real = ssize_t (*)(int, void*, std::size_t, Arguments...);
        return Fails() ? -1 : reinterpret_cast<Real>(calls[index].real)(descriptor, bytes, size, offset...);
    }
    static ssize_t Read64(int descriptor, void* bytes, std::size_t size, off64_t offset) {
        using Real = ssize_t (*)(int, void*, std::size_t, off64_t);
        return Fails() ? -1 : reinterpret_cast<Real>(calls[2].real)(descriptor, bytes, size, offset);
    }

    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    static inline std::atomic<int> toPass = 0;
    static inline std::atomic<int> toFail = 0;
    static inline std::array<Call, 3> calls{{
        {"read", reinterpret_cast<sqlite3_syscall_ptr>(&Read<>), nullptr},
        {"pread", reinterpret_cast<sqlite3_syscall_ptr>(&Read<off_t>), nullptr},
        {"pread64", reinterpret_cast<sqlite3_syscall_ptr>(&Read64), nullptr},
    }};
};

TEST_F(ServerTest, AReadThatFailsAsTheServerStartsIsNoDamageAndTouchesNothing) {
    const std::filesystem::path file = dataFolder / "healthy.db";
    { GameServer first(file, StandingCourses()); }
    FillBoard(file, 50);
    // Nothing when the read is refused, which it may be for the system's reason, never for damage.
    const auto raceCount = [&]() -> std::optional<int> {
        GameServer server(file, StandingCourses());
        const std::string request = LeaderboardOf(7, 0);
        const auto reply = server.Handle(std::string(BackendConfig::urlGetLeaderboard),
                                         request.substr(request.find("\r\n\r\n") + 4));
        if (reply.status != 200) {
            EXPECT_THAT(reply.body, testing::Not(testing::HasSubstr("malformed")));
            return std::nullopt;
        }
        return Json::FromText<ResponseGetLeaderboard>(reply.body).Content->OperationData->RaceCount;
    };
    for (const int count : {1, FailingReads::forGood}) {
        for (int first = 1; first <= 12; ++first) {
            SCOPED_TRACE(fmt::format("reads from the {}th on fail, {} of them", first, count));
            std::optional<int> races;
            try {
                const FailingReads failing(first, count);
                races = raceCount();
            } catch (const DamagedDatabase& error) {
                ADD_FAILURE() << error.what();
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
            }
            EXPECT_THAT(races, testing::AnyOf(std::nullopt, 50));
            EXPECT_EQ(raceCount(), 50);
        }
    }
}

TEST_F(ServerTest, DamageMetWhileServingIsAnsweredAsSuchAndRefusedFromTheNextStart) {
    const std::filesystem::path file = dataFolder / "deep.db";
    { GameServer first(file, StandingCourses()); }
    FillBoard(file, 20'000);
    // The last page of races in their order holds the latest. Nothing else has the file open.
    std::int64_t pageBytes = 0;
    std::int64_t page = 0;
    {
        Database pages(file);
        pages.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        pageBytes = pages.Run("PRAGMA page_size").at(0).Int64(0);
        page = pages
                   .Run(
                       "SELECT pageno FROM dbstat WHERE name = 'races' AND pagetype = 'leaf' ORDER BY path "
                       "DESC LIMIT 1")
                   .at(0)
                   .Int64(0);
    }
    std::string bytes = Files::Read(file).value();
    std::fill_n(bytes.begin() + (page - 1) * pageBytes, pageBytes, 'x');
    ASSERT_TRUE(Files::Write(file, bytes));

    const auto body = [](std::string_view request) {
        return std::string(request.substr(request.find("\r\n\r\n") + 4));
    };
    {
        // It starts, at the same cost as ever, and what does not touch the page is served.
        GameServer server(file, StandingCourses());
        EXPECT_EQ(
            server.Handle(std::string(BackendConfig::urlGetLeaderboard), body(LeaderboardOf(7, 0))).status,
            200);
        ExpectError("deep.db is damaged, and is refused from the next start on");
        const std::string getRace =
            R"({"UserData":{"InstallID":"i7","PlayerName":"p7"},"OperationData":{"RaceId":20000}})";
        const auto answer = server.Handle(std::string(BackendConfig::urlGetRace), getRace);
        EXPECT_EQ(answer.status, 500);
        EXPECT_THAT(answer.body, testing::HasSubstr("malformed"));
    }
    EXPECT_THAT([&] { GameServer again(file, StandingCourses()); },
                testing::ThrowsMessage<DamagedDatabase>(testing::HasSubstr(file.string())));
}

TEST_F(ServerTest, ADamagedLocalDatabaseIsSetAsideForANewOne) {
    const std::filesystem::path file = dataFolder / "desktop" / "server.db";
    const std::string damaged(4096, 'x');
    ASSERT_TRUE(Files::Write(file, damaged));
    EXPECT_THAT([&] { GameServer named(file); },
                testing::ThrowsMessage<DamagedDatabase>(testing::HasSubstr(file.string())));

    ExpectSetAsideAtStart(damaged);
}

TEST_F(ServerTest, ALocalDatabaseDamagedPastItsHeaderIsSetAsideAtTheNextStart) {
    const std::filesystem::path file = dataFolder / "desktop" / "server.db";
    serverAddress = "";
    BootDevice("desktop");
    {
        LocalServer local;
        local.AwaitAddress();
        Upload("ada", 20'000, BackendRaceStatus::Finished, 1, RunOfLevel1());
    }
    // All but the first page, which holds the header and the list of tables, so the file still opens.
    constexpr std::size_t pageBytes = 4096;
    std::string damaged = Files::Read(file).value();
    ASSERT_GT(damaged.size(), pageBytes);
    std::fill(damaged.begin() + pageBytes, damaged.end(), 'x');
    ASSERT_TRUE(Files::Write(file, damaged));

    ExpectSetAsideAtStart(damaged);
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
