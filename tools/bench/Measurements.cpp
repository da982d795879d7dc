/*
 * Takes the benchmark's figures by running the game and gathering a Frame for each thing timed,
 * from which medians, maxima and totals go into a JSON object. Most of the work runs in a child
 * process through ChildProcess::Ask, which hands the object back, so that the memory and compiled
 * shaders of one measurement don't carry over into the next. Numbered levels are played through
 * TimedGame and generated ones through a Circuit, while launch and background are observed from
 * outside, by a child's log and processor use. Where just a duration is known, a Frame with its ms
 * alone carries it, so the same statistics serve.
 */
#include "bench/Measurements.h"

#include <unistd.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "app/Play.h"
#include "bench/ChildProcess.h"
#include "bench/TimedGame.h"
#include "drive/Hands.h"
#include "drive/Sight.h"
#include "economy/backend/BackendConfig.h"
#include "economy/backend/BackendRecords.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "foundation/resources/ResourceHandler.h"
#include "level/files/LevelFile.h"

namespace Brimo::Bench {
namespace {

// While a level is driven, one frame in 60 is drawn and goes to the drawing figures; the 59 others
// give those of the simulation.
constexpr int tourDrawInterval = 60;
// A line of the game's log. Launch and background await it in the child's output, and the
// background's listener compares it whole, so it has to match the logged text to the letter.
constexpr std::string_view mapReached = "Entered StateMenu";
/// For the splash to fade.
constexpr double settleSeconds = 1.5;

double Median(std::span<const Frame> frames, double Frame::*figure) {
    return Percentile(frames, figure, 0.5);
}

// Game time over wall time, both in milliseconds. Were nominalFrame 1/60 s, 600 frames that took
// 500 ms in all would give 10000 / 500 = 20.
double TimesRealTime(std::span<const Frame> frames) {
    return static_cast<double>(frames.size()) * Engine::nominalFrame * 1e3 / Total(frames, &Frame::ms);
}

// The bundle's file name contains the level's version, so that is read from the level file first.
double BundleSize(int levelID) {
    const int version = Json::Parse(Files::Read(LevelFile::PathOf(levelID)).value()).at("version");
    return static_cast<double>(
        std::filesystem::file_size(AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath() /
                                   ResourceHandler::GetLevelResourceName(levelID, version)));
}

/// The level with the highest score.
struct Record {
    // The comparison is strict, so on a tie the level offered first stays.
    void Offer(int candidate, double candidateScore) {
        if (candidateScore > score) *this = {candidate, candidateScore};
    }

    int levelID = 0;
    // Below any time or size, so the first candidate is taken even with a score of 0.
    double score = -1.0;
};

/// A slalom round a wide circle, with a crate, a ball and a spawnpoint in each of its stretches.
std::string GenerateLevel(int stretches) {
    // Each piece ends in a comma, so that another can follow; the closing piece after the loop has
    // none, as JSON allows no trailing comma.
    std::string items = R"({"straight": 20, "width": 8}, {"class": "LevelStart", "at": [0.5, 0.3]},)";
    // The turns of 40 and -36 leave a net 4 for each stretch, which bends the slalom into its
    // circle: 32 over 8 stretches, 320 over 80.
    for (int i = 0; i < stretches; ++i) {
        items +=
            R"({"turn": [40, 40], "bank": 8}, {"straight": 20}, {"class": "LevelSpawnpoint", "at": [0.5, 0.2]},
                    {"class": "LevelPushBall", "at": [0.9, 0.7]}, {"turn": [-36, 40], "bank": 8}, {"straight": 24},
                    {"class": "LevelPushBox", "at": [0.1, 0.3]},)";
    }
    items += R"({"straight": 20}, {"class": "LevelCheckpoint", "at": [0.5, 0.2]},
                {"class": "LevelFinish", "at": [0.5, 0.6]})";
    // Doubled braces are fmt's escape for single ones. The items go in as an argument, so their
    // own braces are left alone.
    return fmt::format(R"({{"id": 999, "version": 1, "environmentID": 1, "items": [{}]}})", items);
}

Json::Value MeasureGeneratedLevel(int stretches, double seconds) {
    const Pilot::ScratchFolder folder;
    const std::filesystem::path file = folder.path / "999.json";
    if (!Files::Write(file, GenerateLevel(stretches)))
        throw std::runtime_error("cannot write " + file.string() + ": " + Files::LastError());
    // The circuit reads the level from the file, so the file has to be written by now, and the
    // folder outlives the circuit.
    const Pilot::Circuit circuit(file);
    std::vector<Frame> frames;
    // The run is cut by game time, not by the clock: at 1/60 s a frame, 15 seconds are about 900
    // frames, however slowly they are drawn. The short and the long level are therefore compared
    // over the same span of play.
    circuit.Watch(circuit.MakePlan({}), [&](Engine& engine) {
        frames.push_back(MeasureFrame(engine, true));
        return static_cast<double>(frames.size()) * Engine::nominalFrame < seconds;
    });
    return {{"frameMsMedian", Median(frames, &Frame::ms)},
            {"cpuFrameMs", Median(frames, &Frame::cpuMs)},
            {"allThreadsFrameMs", Median(frames, &Frame::allThreadsMs)},
            {"drawCalls", Percentile(frames, &Frame::drawCalls, 1.0)},
            {"triangles", Median(frames, &Frame::triangles)}};
}

/// A leaderboard of that many rows, as a server that holds nothing back may send.
std::string LeaderboardReply(int rows, std::string_view namePrefix = "Player ") {
    using Reply = BackendResponse<BackendPayload<ResponseContentGetLeaderboardData>>;
    Reply sent{{.Status = BackendResponseBase::statusOk, .OperationStatus = OperationStatus::OK}};
    sent.Content.emplace().OperationData.emplace().RaceCount = rows;
    for (int row = 1; row <= rows; ++row) {
        sent.Content->OperationData->Races.push_back({.Position = row,
                                                      .Time = 9000 + row,
                                                      .PlayerName = fmt::format("{}{}", namePrefix, row),
                                                      .RaceId = row});
    }
    return Json::ToText(sent);
}

/// Milliseconds: the longest of the frames that hand on a reply, from the opening of a level's details to
/// the showing, or the failing, of its leaderboard.
double LongestFrameHandingOnTheLeaderboard(const std::string& serverAddress) {
    Playthrough game({}, serverAddress);
    // Some of the bodies served are valid JSON but no leaderboard, so this error is expected and
    // must not fail the playthrough.
    game.AllowError("Backend response could not be parsed");
    game.Start(std::string(mainScene));
    game.RunSeconds(settleSeconds);
    // Frames run as fast as they can while the reply is on its way, as for a player.
    Http::SetLockstep(0.0);
    double longest = 0.0;
    // Replies are handed on inside RunFrame. A count of pending requests that is lower after the
    // frame than before marks a frame that did so, and the other frames are left out of the
    // maximum.
    game.frameRunner = [&](Engine& engine) {
        const int waiting = Http::PendingCount();
        const double start = Milliseconds();
        engine.RunFrame();
        if (Http::PendingCount() < waiting) longest = std::max(longest, Milliseconds() - start);
    };
    for (const char* control : {"Level 1", "LevelDetailsWindowNew/Leaderboard"})
        Hands::Tap(game, Hands::Reach(game, control));
    // Frames outrun the reading of the reply, so the wait is on the wall clock.
    constexpr double patienceMs = 60'000.0;
    // The loading sign goes away both when the rows appear and when the reply is rejected, so the
    // loop ends for bodies of either kind.
    for (const double start = Milliseconds(); Sight::IsShown("LeaderboardWindow/List/Loading");) {
        if (Milliseconds() - start > patienceMs) throw std::runtime_error("the leaderboard never came");
        game.RunFrames();
    }
    // The runner above is still in place, so a slow frame just after the sign has gone can still
    // count.
    game.RunSeconds(1.0);
    return longest;
}

/// The longest frame that hands on a reply, when the server answers a leaderboard with each of those bodies,
/// all under the cap.
Json::Value MeasureReplyFrames() {
    // Each string takes four bytes with its comma or bracket, so the finished body has 4 *
    // 1'040'000 + 1 = 4'160'001 bytes: very many tiny values in little text.
    std::string manyStrings = "[\"a\"";
    for (int i = 1; i < 1'040'000; ++i) manyStrings += ",\"a\"";
    // The names all differ, m0 to m99999, so a parser that keeps the members has to store each
    // one.
    std::string manyMembers = "{\"m0\":0";
    for (int i = 1; i < 100'000; ++i) manyMembers += fmt::format(",\"m{}\":0", i);
    // The prefix "P" is six characters shorter than the default, which saves 360'000 bytes over
    // 60'000 rows.
    const std::pair<const char*, std::string> bodies[] = {
        {"leaderboardOf60000RowsFrameMs", LeaderboardReply(60'000, "P")},
        {"stringsFrameMs", manyStrings + "]"},
        {"membersFrameMs", manyMembers + "}"}};

    constexpr int attempts = 3;
    Json::Value figures = Json::Value::object();
    const Pilot::ScratchFolder serverData;
    GameServer server(serverData.path / "server.db");
    std::mutex mutex;
    std::string reply;
    // Answers leaderboard requests with the prepared body and passes the rest to the real server,
    // so the game can start and reach its map as usual. The handler refers to the server, the
    // mutex and the reply, so these are declared before the relay and destroyed after it.
    const LoopbackListener relay(0, [&](const std::string& path, const std::string& request) {
        if (path != BackendConfig::urlGetLeaderboard) return server.Handle(path, request);
        const std::scoped_lock lock(mutex);
        return LoopbackListener::Answer{.body = reply};
    });
    for (const auto& [name, body] : bodies) {
        if (body.size() > BackendConfig::maxReplyBytes) throw std::runtime_error("a reply is over the cap");
        {
            // Held just for the assignment. If it were still held during the playthroughs below,
            // the handler could not answer and the leaderboard would never come.
            const std::scoped_lock lock(mutex);
            reply = body;
        }
        // Each attempt is a new playthrough that yields one longest frame; the median of the three
        // keeps a single disturbed attempt from setting the figure.
        std::vector<Frame> longest;
        for (int attempt = 0; attempt < attempts; ++attempt)
            longest.push_back({.ms = LongestFrameHandingOnTheLeaderboard(relay.Address())});
        figures[name] = Median(longest, &Frame::ms);
    }
    return figures;
}

}  // namespace

Json::Value MeasureTour(std::span<const int> levelIDs, double seconds) {
    return ChildProcess::Ask([&]() -> Json::Value {
        // One game plays all the levels in turn, so the peak of memory printed after a level
        // covers those before it too.
        TimedGame game(levelIDs, tourDrawInterval);
        Record heaviest, slowest, largest;
        double drawCalls = 0.0;
        for (const int levelID : levelIDs) {
            const TimedGame::Visit visit = game.Play(levelID, seconds);
            // Heaviness is judged by the drawn frames, and slowness below by the mean of the
            // undrawn ones, so the two can name different levels.
            const double drawing = Median(visit.drawn, &Frame::allThreadsMs);
            const double speed = TimesRealTime(visit.undrawn);
            const double calls = Percentile(visit.drawn, &Frame::drawCalls, 1.0);
            heaviest.Offer(levelID, drawing);
            slowest.Offer(levelID, Total(visit.undrawn, &Frame::allThreadsMs) /
                                       static_cast<double>(visit.undrawn.size()));
            largest.Offer(levelID, BundleSize(levelID));
            drawCalls = std::max(drawCalls, calls);
            // Progress goes to stderr, since stdout carries the figures.
            fmt::print(stderr,
                       "level {:2}: {:4.1f} ms of all threads a frame, {:3} draw calls, {:4.0f}x, loads in "
                       "{:3.0f} ms, peak {:.0f} MB{}\n",
                       levelID, drawing, calls, speed, Total(visit.loading, &Frame::ms),
                       TimedGame::PeakRssMb(), visit.isFinished ? "" : " (unfinished)");
        }
        // The caller looks up the three level keys by name to choose the levels of later
        // measurements.
        return {{"heaviestLevel", heaviest.levelID},
                {"slowestLevel", slowest.levelID},
                {"largestLevel", largest.levelID},
                {"drawCallsOfAnyLevel", drawCalls},
                {"peakRssMb", TimedGame::PeakRssMb()}};
    });
}

Json::Value MeasureFrames(int levelID, double seconds) {
    return ChildProcess::Ask([&]() -> Json::Value {
        const TimedGame::Visit visit = TimedGame({&levelID, 1}, 1).Play(levelID, seconds);
        // A median hides rare allocations: if 10 of 1000 frames allocate, the median is 0, but
        // this count is 10.
        const auto allocating =
            std::ranges::count_if(visit.drawn, [](const Frame& frame) { return frame.allocations > 0.0; });
        return {{"frameMsMedian", Median(visit.drawn, &Frame::ms)},
                {"frameMsP99", Percentile(visit.drawn, &Frame::ms, 0.99)},
                {"frameMsMax", Percentile(visit.drawn, &Frame::ms, 1.0)},
                {"cpuFrameMs", Median(visit.drawn, &Frame::cpuMs)},
                {"allThreadsFrameMs", Median(visit.drawn, &Frame::allThreadsMs)},
                {"drawCalls", Percentile(visit.drawn, &Frame::drawCalls, 1.0)},
                {"stepAllocations", Median(visit.rolling, &Frame::allocations)},
                {"frames", visit.drawn.size()},
                {"framesThatAllocate", allocating},
                {"shadersCompiledInRun", Total(visit.drawn, &Frame::shadersCompiled)}};
    });
}

Json::Value MeasureSimulation(const char* key, int levelID, double seconds) {
    return ChildProcess::Ask([&]() -> Json::Value {
        // With an interval of 0 nothing is drawn, so all the frames driven are in `undrawn`, and
        // no audio device is opened.
        return {{key, TimesRealTime(TimedGame({&levelID, 1}, 0).Play(levelID, seconds).undrawn)}};
    });
}

Json::Value MeasureLoading(int levelID) {
    return ChildProcess::Ask([&]() -> Json::Value {
        TimedGame game({}, 1);
        // Zero seconds make Play enter the level and go straight back to the map. No level needs
        // practice for that, so the game is built with an empty list.
        const auto load = [&](int id) { return Total(game.Play(id, 0.0).loading, &Frame::ms); };
        const double first = load(levelID);
        // Puts another level in between, so that the second timing isn't of the level just left.
        // The first must be taken before this, while no level has been entered.
        load(2);
        return {{"levelLoadMs", load(levelID)}, {"firstLevelLoadMs", first}};
    });
}

Json::Value MeasureLongLevel(double seconds) {
    constexpr int stretches = 8;
    return {{"usualLength", ChildProcess::Ask([&] { return MeasureGeneratedLevel(stretches, seconds); })},
            {"tenTimesLonger",
             ChildProcess::Ask([&] { return MeasureGeneratedLevel(10 * stretches, seconds); })}};
}

Json::Value MeasureLaunch(int launches, double idleSeconds) {
    const Pilot::ScratchFolder data;
    const std::filesystem::path program = Application::ProgramFolder() / "brimo";
    std::vector<Frame> starts;
    double idleCores = 0.0;
    while (std::ssize(starts) < launches) {
        const double start = Milliseconds();
        // Execl replaces the child with the program and returns only if that fails. The verbose
        // flag brings out the log line awaited below.
        ChildProcess game(STDERR_FILENO, [&] {
            execl(program.c_str(), program.c_str(), "--verbose", "--data-dir", data.path.c_str(), nullptr);
        });
        game.AwaitLine(mapReached);
        starts.push_back({.ms = Milliseconds() - start});
        // Only the last launch stays open for the idle figure; the others end with their timing.
        if (std::ssize(starts) < launches) continue;
        // The result is dropped: this call just lets the splash pass before the idle time is
        // measured.
        game.CoresUsedOver(settleSeconds);
        idleCores = game.CoresUsedOver(idleSeconds);
    }
    return {{"startToMapMs", Median(starts, &Frame::ms)}, {"idleMapCores", idleCores}};
}

Json::Value MeasureBackground(double seconds) {
    const Pilot::ScratchFolder data;
    // This child runs Play in place of another program, so the log listener can be set in it
    // first. It pauses the game at the same line that the parent waits for.
    ChildProcess game(STDERR_FILENO, [&] {
        // A window that nobody sees has no focus to lose.
        Log::SetListener([](Log::Severity, std::string_view text) {
            if (text == mapReached) Application::SetPaused(true);
        });
        Play({.dataFolder = data.path, .isVerbose = true});
    });
    game.AwaitLine(mapReached);
    game.CoresUsedOver(settleSeconds);
    return {{"backgroundCores", game.CoresUsedOver(seconds)}};
}

Json::Value MeasureReply(int rows) {
    constexpr int attempts = 5;
    using Reply = BackendResponse<BackendPayload<ResponseContentGetLeaderboardData>>;
    const std::string body = LeaderboardReply(rows);
    std::vector<Frame> reads;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const double start = Milliseconds();
        // The check on the rows is part of the timed span, but costs next to nothing beside the
        // parsing.
        if (Json::FromText<Reply>(body).Content->OperationData->Races.size() !=
            static_cast<std::size_t>(rows))
            throw std::runtime_error("the leaderboard reply lost rows");
        reads.push_back({.ms = Milliseconds() - start});
    }
    Json::Value figures = {{"leaderboardReply",
                            {{"rows", rows},
                             {"mb", static_cast<double>(body.size()) / 1e6},
                             {"readMs", Median(reads, &Frame::ms)}}}};
    // Adds the frame figures beside "leaderboardReply". They come from a child, apart from the
    // memory used by the reads above.
    figures.update(ChildProcess::Ask(MeasureReplyFrames));
    return figures;
}

}  // namespace Brimo::Bench
