/*
 * Finds a way through each chosen level by practice and tells through the exit code whether all of
 * them passed. `Main` turns the command line into `Options`, then hands each level to `Prove`,
 * which builds a `Circuit`, practises it from the start, reports the run and puts it through the
 * game server's own check, plus the checks that were asked for. A failure is printed and turns the
 * result false, but the levels after it are still played. Results go to stdout, while failures and
 * diagnostics go to stderr, so that the JSON can be piped on its own.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "economy/EconomyConfig.h"
#include "economy/backend/RaceRules.h"
#include "engine/core/DataError.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "pilot/Practice.h"
#include "pilot/Rules.h"
#include "pilot/StarTimes.h"
#include "server/RaceCheck.h"

namespace Brimo::Pilot {
namespace {

// `Main` binds these to the command line, so the values here are what a run gets when an option is
// left out.
struct Options {
    std::vector<std::string> levels;
    bool printsJson = false;
    bool isFromSpawnpoints = false;
    bool writesStars = false;
    bool checksStars = false;
    bool checksRules = false;
    bool explains = false;
    bool traces = false;
    int attempts = defaultAttempts;
    // Empty means that no frames are saved and the run is not driven again for them.
    std::string shots;
};

// Names one kind of change only: a wait goes before a side, and a side before boldness. A boldness
// of 0.85 with neither of them reads "goes at 85%".
std::string Describe(const Adjustment& adjustment, const Course& course) {
    const std::string stretch =
        fmt::format("from '{}' to '{}'", course.KeyAt(adjustment.from), course.KeyAt(adjustment.to));
    if (adjustment.wait)
        return fmt::format("waits {:.1f} s on '{}'", *adjustment.wait, course.KeyAt(adjustment.from));
    if (adjustment.side) return fmt::format("keeps to side {:.1f} {}", *adjustment.side, stretch);
    return fmt::format("goes at {:.0f}% {}", adjustment.boldness * 100.0f, stretch);
}

// Places are indices of course points, so multiplying by `spacing` turns them into distances along
// the course.
std::string DescribeFailure(const Outcome& run, const Course& course) {
    return fmt::format("{} on '{}' at ({:.1f}, {:.1f}, {:.1f}), speed {:.1f}, {:.0f} of {:.0f} units along",
                       run.cause, course.KeyAt(run.place), run.position.x, run.position.y, run.position.z,
                       run.speed, run.place * spacing, course.finish * spacing);
}

/// The planned speeds piece by piece, for finding out why a run goes as it does.
void Explain(const Plan& plan) {
    const Course& course = plan.GetCourse();
    // Both ends of a stretch are inclusive. With the finish at 9 and a change after point 4, the
    // first pass prints 0 to 4, `++to` starts the next at 5, and after 9 `from` becomes 10 and
    // ends the loop.
    for (int from = 0, to = 0; from <= course.finish; from = ++to) {
        float slowest = plan.SpeedAt(from);
        // A change of ground splits a piece too, so one piece may take several lines.
        const auto isSameStretch = [&](const Course::Point& point) {
            return point.piece == course.At(from).piece && point.ground == course.At(from).ground;
        };
        // The bound comes first, so that no point beyond the finish is looked up.
        while (to < course.finish && isSameStretch(course.At(to + 1)))
            slowest = std::min(slowest, plan.SpeedAt(++to));
        fmt::print(stderr,
                   "  {:6.1f}  {:<16} {:<8} {:5.1f} long, speed in {:4.1f}, least {:4.1f}, out {:4.1f}\n",
                   from * spacing, course.KeyAt(from), EnumName(course.At(from).ground),
                   (to - from + 1) * spacing, plan.SpeedAt(from), slowest, plan.SpeedAt(to));
    }
}

/// Where the sphere was, five times a second.
void Trace(const GameRecord& record, const Course& course) {
    constexpr std::size_t stride = 2;
    const float interval = static_cast<float>(record.positionRezolution * Time::standardFixedStep);
    // Starts at 1 because the speed needs the position before. It is the mean over one interval,
    // not over the whole stride, so the skipped samples do not blur it.
    for (std::size_t i = 1; i < record.positions.size(); i += stride) {
        const Vec3 position = record.positions[i];
        const int place = course.Nearest(position);
        // Split below into the part along the point's right, negative to its left, and the height
        // over the point.
        const Vec3 offset = position - course.At(place).position;
        fmt::print(stderr,
                   "  {:6.1f} s  {:<16} ({:.1f}, {:.1f}, {:.1f})  speed {:.1f}, side {:.1f}, above {:.1f}\n",
                   i * interval, course.KeyAt(place), position.x, position.y, position.z,
                   Math::Distance(position, record.positions[i - 1]) / interval,
                   Math::Dot(offset, course.At(place).right), offset.y);
    }
}

void Report(const Circuit& circuit, int spawnpoint, const Practised& practised, const Options& options) {
    const Outcome& run = practised.outcome;
    const Course& course = circuit.GetCourse();
    const std::string name =
        fmt::format("level {}{}", circuit.LevelID(),
                    spawnpoint > 0 ? fmt::format(" from spawnpoint {}", spawnpoint) : "");
    if (options.printsJson) {
        // Printed for a failed run too, with "finished" false. The spawnpoint's fragment brings
        // its own comma, so a run from the start has no such key: level 7 from spawnpoint 2 begins
        // {"level":7,"spawnpoint":2,. The hash is a string because many JSON readers would round
        // so large a number.
        fmt::print(R"({{"level":{},{}"finished":{},"timeMs":{},"deaths":{},"stateHash":"{:016x}"}})"
                   "\n",
                   circuit.LevelID(), spawnpoint > 0 ? fmt::format(R"("spawnpoint":{},)", spawnpoint) : "",
                   run.finished, run.timeMs, run.deaths, run.stateHash);
    } else if (run.finished) {
        fmt::print("{}: finished in {:.2f} s, attempt {}, at most {:.1f} units/s\n", name,
                   run.timeMs / 1000.0, practised.attempts, RaceCheck::FastestStretch(run.record));
        for (const Adjustment& adjustment : practised.adjustments)
            fmt::print("  {}\n", Describe(adjustment, course));
    }
    // Without this, buffered results could show up after later lines on stderr when both go to one
    // terminal or log.
    std::fflush(stdout);
    if (!run.finished)
        fmt::print(stderr, "{}: FAILED in {} attempts: {}\n", name, practised.attempts,
                   DescribeFailure(run, course));
}

// Gathers what the course breaks and what the run breaks before printing, so that one pass shows
// it all.
bool KeepsRules(const Circuit& circuit, const Outcome& run) {
    std::vector<std::string> broken = Rules::BrokenByCourse(circuit.GetCourse());
    std::ranges::move(Rules::BrokenByRun(circuit.LevelID(), run), std::back_inserter(broken));
    for (const std::string& rule : broken)
        fmt::print(stderr, "level {}: FAILED: {}\n", circuit.LevelID(), rule);
    return broken.empty();
}

bool Prove(const Circuit& circuit, const Options& options) {
    const Practised whole = Practise(circuit, 0, options.attempts);
    const int timeMs = whole.outcome.timeMs;
    Report(circuit, 0, whole, options);
    // Explaining, tracing and saving frames come before the return for an unfinished run, since a
    // failed run is the one most in need of them.
    if (options.explains) {
        Explain(circuit.MakePlan(whole.adjustments));
        fmt::print(stderr, "  spawnpoints at [{}] ms\n", fmt::join(whole.outcome.spawnpointTimesMs, ", "));
    }
    if (options.traces) Trace(whole.outcome.record, circuit.GetCourse());
    if (!options.shots.empty()) circuit.Drive(circuit.MakePlan(whole.adjustments), 0, options.shots);
    // Nothing below makes sense without a finish: no star times are written from a failed run, and
    // its spawnpoints are not tried.
    if (!whole.outcome.finished) return false;

    bool isProven = !options.checksRules || KeepsRules(circuit, whole.outcome);
    // The game server takes only a race that the game could have run on the level, and must take this one.
    try {
        const CourseOutline course = CourseOutline::Load(CourseOutline::FileOf(circuit.BundleFile()));
        // The game tells a run that missed a checkpoint apart, as the pilot's referee does not.
        const bool isWhole = whole.outcome.creditedCheckpoints == 0;
        BackendRace race{
            .Track = course.id,
            .TrackVersion = course.version,
            .Time = timeMs,
            .RaceStatus = isWhole ? BackendRaceStatus::Finished : BackendRaceStatus::FinishedFail};
        // A copy, so that `whole` stays as the run left it.
        GameRecord record = whole.outcome.record;
        // Must come before the check: `race` holds only track, version, time and status so far,
        // and the record can reach `Check` only through this call.
        RaceRules::Complete(race, record, circuit.SphereTier());
        RaceCheck::Check(race, course);
    } catch (const DataError& error) {
        fmt::print(stderr, "level {}: FAILED: the game server would refuse the record of this run: {}\n",
                   circuit.LevelID(), error.what());
        // Noted rather than returned, so that the stars and the spawnpoints are still dealt with.
        isProven = false;
    }
    if (options.writesStars) StarTimes::Write(circuit.LevelID(), timeMs);
    if (options.checksStars && StarTimes::Earned(circuit.LevelID(), timeMs) < EconomyConfig::starsCount) {
        fmt::print(stderr, "level {}: FAILED: {} ms does not earn three stars\n", circuit.LevelID(), timeMs);
        isProven = false;
    }
    // Counts from 1, as 0 stands for the start of the level, which has been run above. Each
    // spawnpoint is practised afresh and must be finished, but only the whole run goes through the
    // checks above.
    for (int spawnpoint = 1; options.isFromSpawnpoints && spawnpoint <= circuit.SpawnpointCount();
         ++spawnpoint) {
        const Practised rest = Practise(circuit, spawnpoint, options.attempts);
        Report(circuit, spawnpoint, rest, options);
        isProven &= rest.outcome.finished;
    }
    return isProven;
}

bool Prove(const std::string& level, const Options& options) {
    try {
        // Text that parses as a number always means a baked level, and anything else is taken as a
        // path.
        const std::optional<int> id = Strings::ParseInt(level);
        return Prove(id ? Circuit(*id) : Circuit(std::filesystem::path(level)), options);
    } catch (const std::exception& error) {
        // One level that cannot be loaded or surveyed counts as failed and does not stop the
        // others.
        fmt::print(stderr, "level {}: FAILED: {}\n", level, error.what());
        return false;
    }
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays levels of Brimo Trail by touch, without a window, with the slowest sphere allowed.");
    app.add_option("LEVEL", options.levels, "A baked level's number, or a level file to bake; none for all");
    app.add_flag("--json", options.printsJson, "Print one JSON object for each run");
    app.add_option("--shots", options.shots, "Save a frame for every second of the run in this folder");
    app.add_flag("--from-spawnpoints", options.isFromSpawnpoints,
                 "Also finish from standstill at each spawnpoint");
    app.add_flag("--write-stars", options.writesStars, "Set the level's star times from the pilot's time");
    app.add_flag("--check-stars", options.checksStars, "Fail unless the run earns three stars");
    app.add_flag("--check-rules", options.checksRules,
                 "Fail unless the level keeps the rules of fair design");
    app.add_flag("--explain", options.explains, "List the pieces of the route with their planned speeds");
    app.add_flag("--trace", options.traces, "List where the sphere was through the run");
    app.add_option("--attempts", options.attempts, "How often to try before giving up")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Returns from `Main` by itself after a parsing error or a request for help, so no level is
    // played then.
    CLI11_PARSE(app, argc, argv);

    // Asks the parser, not the list, whether levels were given: the list stops being empty after
    // the first push, which would end the loop at level 1.
    for (int id = 1; app.count("LEVEL") == 0 && id <= EconomyConfig::levelsCount; ++id)
        options.levels.push_back(std::to_string(id));
    bool isSound = true;
    // An error logged while the levels are played fails the whole run, even if each level was
    // proven.
    Log::SetListener(
        [&](Log::Severity severity, std::string_view) { isSound &= severity != Log::Severity::Error; });
    // `&=` does not short-circuit, so each level is played whatever came before. The right side is
    // evaluated first, so a false that the listener sets during `Prove` is kept.
    for (const std::string& level : options.levels) isSound &= Prove(level, options);
    // The listener refers to the local `isSound`, so it must be gone before this function returns.
    Log::SetListener({});
    return isSound ? 0 : 1;
}

}  // namespace
}  // namespace Brimo::Pilot

int main(int argc, char** argv) {
    return Brimo::Pilot::Main(argc, argv);
}
