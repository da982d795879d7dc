/*
 * Checks that RaceCheck::Check takes honest races and refuses forged or altered ones for the
 * expected reason. The honest race of a level comes from a pilot's run, made once and kept for the
 * process. Forger draws new paths from the course outline, while Altered bends a copy of the real
 * record. Both end in RaceRules::Complete, so that the race carries the finished record before
 * RefusalOf puts it to the check and hands back the text that the tests compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>

#include "economy/backend/RaceRules.h"
#include "engine/core/DataError.h"
#include "engine/core/Time.h"
#include "gameplay/record/GameRecorder.h"
#include "pilot/Practice.h"
#include "server/RaceCheck.h"

namespace Brimo {
namespace {

using testing::HasSubstr;

// Seconds between two position samples, as the resolution counts fixed steps. It uses the standard
// step and not the current one, so it stays right when a test sets the step to 0.
constexpr float interval = static_cast<float>(GameRecorder::positionRezolution * Time::standardFixedStep);

/// A level as the bake left it, and the pilot's run of it as the game sends it.
struct PilotRun {
    CourseOutline course;
    int tier = 0;
    BackendRace race;
    GameRecord record;
};

// Runs the pilot on the first call for a level and hands out the kept run afterwards. The
// references stay valid while later levels are added, since a std::map does not move its elements;
// Forger keeps such a reference and relies on that.
const PilotRun& PilotRunOf(int level) {
    static std::map<int, PilotRun> runs;
    if (const auto found = runs.find(level); found != runs.end()) return found->second;
    const Pilot::Circuit circuit(level);
    const Pilot::Outcome outcome = Pilot::Practise(circuit).outcome;
    EXPECT_TRUE(outcome.finished) << level;
    PilotRun run{.course = CourseOutline::Load(CourseOutline::FileOf(circuit.BundleFile())),
                 .tier = circuit.SphereTier(),
                 .race = {.Track = level,
                          .TrackVersion = 1,
                          .Time = outcome.timeMs,
                          .RaceStatus = BackendRaceStatus::Finished},
                 .record = outcome.record};
    RaceRules::Complete(run.race, run.record, run.tier);
    return runs.emplace(level, std::move(run)).first->second;
}

/// Why the check refuses the race; empty when it takes it.
std::string RefusalOf(const BackendRace& race, const CourseOutline& course) {
    try {
        RaceCheck::Check(race, course);
        return "";
    } catch (const DataError& error) {
        return error.what();
    }
}

/// A place that a forged path goes to, straight from the one before, or in a jump.
struct Stop {
    Vec3 place;
    bool isJump = false;
};

/// Builds races for a course from what any client can know: the outline, which the level's bundle tells as
/// well, and the header of a real race. Its spheres roll, spinning as fast as they go.
class Forger {
public:
    Forger(const PilotRun& run) : run(run) {}

    /// Along the stops at an even speed, in units a second, sampled as the recorder samples, spinning that
    /// many times as fast as a sphere that rolls.
    BackendRace Along(const std::vector<Stop>& stops, float speed, int respawns = 0,
                      BackendRaceStatus status = BackendRaceStatus::Finished, float spin = 1.0f) const {
        GameRecord record;
        record.positionRezolution = GameRecorder::positionRezolution;
        record.angularVelocityRezolution = GameRecorder::angularVelocityRezolution;
        record.groundNormalRezolution = GameRecorder::groundNormalRezolution;
        record.positions.push_back(stops.front().place);
        // Runs parallel to record.positions, one entry for each sample, so that the spin can be
        // looked up by sample below. The start has no leg that leads to it and gets zero.
        std::vector<Vec3> velocities{Vec3()};
        for (std::size_t i = 1; i < stops.size(); ++i) {
            const Vec3 from = stops[i - 1].place;
            const Vec3 to = stops[i].place;
            if (stops[i].isJump) {
                record.positions.push_back(to);
                velocities.push_back(Vec3());
                continue;
            }
            const float length = Math::Distance(from, to);
            // Rounded up, so that the leg is never faster than asked: if a sample covered 1 unit,
            // a leg of 2.5 units would take 3 samples of 0.83 units each. At least one sample, so
            // that two stops at the same place do not divide by zero below.
            const int samples = std::max(1, static_cast<int>(std::ceil(length / (speed * interval))));
            for (int sample = 1; sample <= samples; ++sample) {
                record.positions.push_back(
                    Math::Lerp(from, to, static_cast<float>(sample) / static_cast<float>(samples)));
                velocities.push_back((to - from) / (static_cast<float>(samples) * interval));
            }
        }
        // As many steps as the last position sample's span can hold, but the last of them.
        const std::size_t steps = record.positions.size() * GameRecorder::positionRezolution - 1;
        // The one step less keeps the lookup in range. With 3 positions and a resolution of 5,
        // say, steps is 14, and the largest index is 13 / 5 = 2, the last entry of velocities.
        for (std::size_t step = 0; step < steps; step += GameRecorder::angularVelocityRezolution) {
            const Vec3 velocity = velocities[step / GameRecorder::positionRezolution];
            // Rolling without sliding: the axis is level and square to the motion, and the rate is
            // speed over radius, so 10 units a second on a radius of 0.5 gives 20 radians a
            // second. A spin of 0 stops the sphere and -1 turns it backwards.
            record.angularVelocities.push_back(Math::Cross(Dir::up, velocity) * (spin / sphereRadius));
            record.groundNormals.push_back(Dir::up);
        }
        BackendRace race{.Track = run.race.Track,
                         .TrackVersion = run.race.TrackVersion,
                         .Time = static_cast<int>(std::lround(record.RecordingTime() * 1000.0f)),
                         .Respawns = respawns,
                         .RaceStatus = status};
        RaceRules::Complete(race, record, run.tier);
        return race;
    }

    /// Through every trigger of the course in the order that a run meets them, then into the finish.
    std::vector<Stop> ThroughEveryTrigger() const {
        std::vector<const CourseOutline::Mark*> marks;
        for (const auto* list : {&run.course.checkpoints, &run.course.gates, &run.course.spawnpoints}) {
            for (const CourseOutline::Mark& mark : *list) marks.push_back(&mark);
        }
        // Sorts by the sample at which the pilot came near each mark. A mark that the pilot never
        // neared gets the length of the path and lands at the end, before the finish is added.
        std::ranges::sort(marks, {}, [&](const CourseOutline::Mark* mark) { return FirstMet(*mark); });
        std::vector<Stop> stops{{run.course.start}};
        // Goes to the mark's spawn if it has one, else to the point of its box that is nearest the
        // stop before. From x = 0, a box from 3 to 5 is entered at 3, while a coordinate already
        // within the box stays as it is.
        for (const CourseOutline::Mark* mark : marks)
            stops.push_back({mark->spawn.value_or(glm::clamp(stops.back().place, mark->low, mark->high))});
        stops.push_back({run.course.finish});
        return stops;
    }

    /// The fastest race along the stops that the check still takes, if any.
    std::optional<BackendRace> FastestTaken(const std::vector<Stop>& stops, int respawns = 0) const {
        // Slow enough to take, and quick enough to finish within the longest run.
        float slow = 5.0f;
        float fast = 100.0f;
        if (!IsTaken(Along(stops, slow, respawns))) return std::nullopt;
        // Halves the gap in each round, keeping slow at a speed that was taken; the upper end of
        // 100 is never tried itself. The first speed is 52.5, and after 20 rounds the 95 units are
        // down to about 0.0001. This finds the limit only if every speed below a taken one is
        // taken too.
        for (int i = 0; i < 20; ++i) {
            const float speed = (slow + fast) / 2.0f;
            (IsTaken(Along(stops, speed, respawns)) ? slow : fast) = speed;
        }
        return Along(stops, slow, respawns);
    }

    bool IsTaken(const BackendRace& race) const { return RefusalOf(race, run.course).empty(); }

private:
    static constexpr float sphereRadius = 0.5f;

    /// The sample at which the pilot's run first comes near the mark.
    std::size_t FirstMet(const CourseOutline::Mark& mark) const {
        const std::vector<Vec3>& path = run.record.positions;
        const auto near =
            std::ranges::find_if(path, [&](Vec3 place) { return mark.DistanceTo(place) < 2.0f; });
        return static_cast<std::size_t>(near - path.begin());
    }

    const PilotRun& run;
};

/// The spawn of the course that lies nearest the finish.
Vec3 SpawnNearestTheFinish(const CourseOutline& course) {
    // The start stands in until a nearer spawn is found, so a course without spawns on its gates
    // and spawnpoints yields the start. Checkpoints are not looked at.
    Vec3 nearest = course.start;
    for (const auto* list : {&course.gates, &course.spawnpoints}) {
        for (const CourseOutline::Mark& mark : *list) {
            if (mark.spawn &&
                Math::Distance(*mark.spawn, course.finish) < Math::Distance(nearest, course.finish))
                nearest = *mark.spawn;
        }
    }
    return nearest;
}

/// The track played that many times as fast, with each sample scaled by `scale`.
std::vector<Vec3> Faster(const std::vector<Vec3>& track, float factor, float scale) {
    std::vector<Vec3> faster;
    // Walks the track at fractional indices and blends the two samples around each. The bound
    // keeps track[before + 1] in range, but the track must not be empty, since size() - 1 would
    // wrap around. With 5 samples, a factor of 2 picks 0 and 2, and the line after the loop adds
    // 4.
    for (float at = 0; at < static_cast<float>(track.size() - 1); at += factor) {
        const auto before = static_cast<std::size_t>(at);
        faster.push_back(Math::Lerp(track[before], track[before + 1], at - static_cast<float>(before)) *
                         scale);
    }
    // Keeps the last sample for any factor, so that the path still ends where it did. The last
    // step may be shorter: with 5 samples and a factor of 3 the picks are 0, 3 and 4.
    faster.push_back(track.back() * scale);
    return faster;
}

/// Plays the record that many times as fast, spinning as much faster.
void SpeedUp(GameRecord& record, float factor) {
    record.positions = Faster(record.positions, factor, 1.0f);
    // Scaled as well as resampled, so that the spin still fits the higher speed and the refusal
    // comes from the speed, not from a sphere that slides.
    record.angularVelocities = Faster(record.angularVelocities, factor, factor);
    record.groundNormals = Faster(record.groundNormals, factor, 1.0f);
}

/// A real record changed, and its time made to agree.
BackendRace Altered(const PilotRun& run, const std::function<void(GameRecord&)>& change) {
    GameRecord record = run.record;
    change(record);
    const std::size_t steps = record.positions.size() * GameRecorder::positionRezolution - 1;
    // The change may have touched only the positions, so the other two tracks are cut, or padded
    // with their last sample, to the length that the positions ask for. Both must still hold a
    // sample, for back().
    record.angularVelocities.resize(GameRecorder::SampleCount(steps, GameRecorder::angularVelocityRezolution),
                                    record.angularVelocities.back());
    record.groundNormals.resize(record.angularVelocities.size(), record.groundNormals.back());
    BackendRace race = run.race;
    race.Time = static_cast<int>(std::lround(record.RecordingTime() * 1000.0f));
    RaceRules::Complete(race, record, run.tier);
    return race;
}

/// The first level, one of many belts and platforms, one far on the map, and the last.
constexpr int levelsTried[] = {1, 12, 38, 48};

TEST(RaceCheckTest, EveryTrickOfAForgerWhoKnowsTheCourseIsRefused) {
    for (const int level : levelsTried) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const PilotRun& run = PilotRunOf(level);
        const CourseOutline& course = run.course;
        const Forger forger(run);
        // A little under what the server once took as the speed of any sphere anywhere.
        constexpr float oldBound = 0.98f * 59.4f;
        const std::vector<Stop> route = forger.ThroughEveryTrigger();
        // A skip goes only to the next spawnpoint, and a respawn only to a spawn that the run has reached.
        const std::vector<Stop> ahead{{course.start}, {SpawnNearestTheFinish(course), true}, {course.finish}};
        // A respawn onto a spawnpoint that the run has reached, but without the death that it costs.
        std::vector<Stop> fallen(route.begin(), route.begin() + 3);
        // Falls 20 units below the third stop, jumps back onto it and goes on from the fourth. The
        // index 2 still means the third stop, as stops are only added behind it.
        fallen.push_back({fallen.back().place + Vec3(0, -20, 0)});
        fallen.push_back({fallen[2].place, true});
        fallen.insert(fallen.end(), route.begin() + 3, route.end());
        // Every skip in a row, which leaves the checkpoints between unpassed.
        std::vector<Stop> skips{{course.start}};
        for (const CourseOutline::Mark& spawnpoint : course.spawnpoints)
            skips.push_back({*spawnpoint.spawn, true});
        skips.push_back({course.finish});

        const struct {
            const char* trick;
            BackendRace race;
            const char* refusal;
        } forgeries[]{
            {"beside the spawn nearest the finish", forger.Along(ahead, oldBound), "moves"},
            {"straight to the finish", forger.Along({{course.start}, {course.finish}}, oldBound), ""},
            {"straight to the finish, slowly", forger.Along({{course.start}, {course.finish}}, 5.0f), "pass"},
            {"every trigger at the old speed", forger.Along(route, oldBound), "faster than a sphere"},
            {"a jump ahead to the spawn nearest the finish", forger.Along(ahead, 10.0f), "not to a spawn"},
            {"every skip in a row", forger.Along(skips, 10.0f), "pass"},
            {"a respawn without its death", forger.Along(fallen, 10.0f, 0), "Respawns"},
            {"deaths without their respawns", forger.Along(route, 10.0f, static_cast<int>(route.size())),
             "Respawns"},
            {"without a spin", forger.Along(route, 10.0f, 0, BackendRaceStatus::Finished, 0.0f), "slides"},
            {"spinning backwards", forger.Along(route, 10.0f, 0, BackendRaceStatus::Finished, -1.0f),
             "slides"},
            {"spinning a third as fast", forger.Along(route, 10.0f, 0, BackendRaceStatus::Finished, 0.3f),
             "slides"},
            {"not quite into the finish", forger.Along({route.begin(), route.end() - 1}, 10.0f),
             "from the finish"},
        };
        for (const auto& [trick, race, expected] : forgeries) {
            const std::string refusal = RefusalOf(race, course);
            EXPECT_NE(refusal, "") << trick;
            EXPECT_THAT(refusal, HasSubstr(expected)) << trick;
        }
        // The controls: the paths that were refused above are taken once the header admits one
        // respawn, or once the run is marked as left. Without them, the refusals could stem from
        // some other trait of the path.
        EXPECT_EQ(RefusalOf(forger.Along(fallen, 10.0f, 1), course), "") << "the same with the death";
        EXPECT_EQ(RefusalOf(forger.Along(skips, 10.0f, 0, BackendRaceStatus::Quit), course), "")
            << "skips in a run that was left";
    }
}

TEST(RaceCheckTest, EveryChangeToARealRecordThatMakesItFasterIsRefused) {
    for (const int level : levelsTried) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const PilotRun& run = PilotRunOf(level);
        const CourseOutline& course = run.course;
        // If the real race itself were refused, the refusals below would prove nothing about the
        // changes, so the test stops here.
        ASSERT_EQ(RefusalOf(run.race, course), "");
        const std::size_t samples = run.record.positions.size();
        // These helpers return functions that run later, in the loop below, so the inner lambdas
        // copy what they use; a reference to a parameter would be dangling by then.
        const auto cut = [](std::size_t last) {
            return [=](GameRecord& record) { record.positions.resize(record.positions.size() - last); };
        };
        const auto speeded = [](float factor) {
            return [=](GameRecord& record) { SpeedUp(record, factor); };
        };
        // Leaves the first half of the path, then adds two samples: the given place and the
        // finish. Even the place of a real spawnpoint is expected to be refused as not a spawn.
        const auto jumped = [&](Vec3 to) {
            return [=](GameRecord& record) {
                record.positions.resize(record.positions.size() / 2);
                record.positions.push_back(to);
                record.positions.push_back(course.finish);
            };
        };
        const struct {
            const char* change;
            std::function<void(GameRecord&)> alter;
            const char* refusal;
        } changes[]{
            {"its last 12 samples cut", cut(12), "from the finish"},
            {"its last half second cut", cut(5), "from the finish"},
            {"twice as fast", speeded(2.0f), "faster than a sphere"},
            {"three times as fast", speeded(3.0f), "faster than a sphere"},
            {"its middle cut out, for the spawn nearest the finish",
             [&](GameRecord& record) {
                 const auto middle = record.positions.begin() + static_cast<std::ptrdiff_t>(samples / 4);
                 record.positions.erase(middle, middle + static_cast<std::ptrdiff_t>(samples / 2));
                 record.positions.insert(middle, SpawnNearestTheFinish(course));
             },
             "not to a spawn"},
            {"a jump to the last spawnpoint", jumped(*course.spawnpoints.back().spawn), "not to a spawn"},
            {"its spin stopped",
             [](GameRecord& record) { std::ranges::fill(record.angularVelocities, Vec3()); }, "slides"},
            {"its gates passed by at a distance",
             [&](GameRecord& record) {
                 for (Vec3& place : record.positions) {
                     for (const CourseOutline::Mark& gate : course.gates) {
                         if (gate.DistanceTo(place) < 3.0f) place += Vec3(0, 12, 0);
                     }
                 }
             },
             ""},
        };
        for (const auto& [change, alter, expected] : changes) {
            const std::string refusal = RefusalOf(Altered(run, alter), course);
            EXPECT_NE(refusal, "") << change;
            EXPECT_THAT(refusal, HasSubstr(expected)) << change;
        }
    }
}

TEST(RaceCheckTest, AHeaderThatTellsOfNoSphereOfTheGameOrAnotherThanTheRacesIsRefused) {
    const PilotRun& run = PilotRunOf(1);
    // Decodes the record, changes it and encodes it again, but leaves the race's own fields as
    // they are. Complete is not called afterwards, so the race and its header are left to
    // disagree.
    const auto withHeader = [&](const std::function<void(GameRecord&)>& change) {
        return [=](BackendRace& race) {
            GameRecord record(race.RaceData);
            change(record);
            race.RaceData = record.Encode();
        };
    };
    const auto withRace = [](const std::function<void(BackendRace&)>& change) { return change; };
    // The field is the one that the refusal has to name. A nan needs its own rows, as it is
    // neither below nor above any bound. Tiers 0 and 6 are refused as tiers, while tier 5 is
    // refused through the model.
    const struct {
        const char* header;
        std::function<void(BackendRace&)> change;
        const char* field;
    } headers[]{
        {"a handling of nan", withHeader([](GameRecord& record) { record.sphereHandling = NAN; }),
         "SphereHandling"},
        {"a top speed of inf", withHeader([](GameRecord& record) { record.sphereTopSpeed = INFINITY; }),
         "SphereSpeed"},
        {"a top speed of 1e30", withHeader([](GameRecord& record) { record.sphereTopSpeed = 1e30f; }),
         "SphereSpeed"},
        {"a time of nan", withHeader([](GameRecord& record) { record.gameTimeInSeconds = NAN; }), "RaceData"},
        {"a time of 1e30", withHeader([](GameRecord& record) { record.gameTimeInSeconds = 1e30f; }),
         "RaceData"},
        {"format version 99", withHeader([](GameRecord& record) { record.formatVersion = 99; }), "RaceData"},
        {"model 999", withHeader([](GameRecord& record) { record.sphereModel = DuravOdadidModels(999); }),
         "SphereModel"},
        {"the best sphere's speed", withHeader([](GameRecord& record) { record.sphereTopSpeed = 22.0f; }),
         "SphereSpeed"},
        {"another model",
         withHeader([](GameRecord& record) { record.sphereModel = DuravOdadidModels::Nova9; }),
         "SphereModel"},
        {"a race of tier 0", withRace([](BackendRace& race) { race.SphereTier = 0; }), "SphereTier"},
        {"a race of tier 6", withRace([](BackendRace& race) { race.SphereTier = 6; }), "SphereTier"},
        {"a race of the best sphere", withRace([](BackendRace& race) { race.SphereTier = 5; }),
         "SphereModel"},
        {"a race that says the best speed", withRace([](BackendRace& race) { race.SphereSpeed = 22.0f; }),
         "SphereSpeed"},
        {"a race that handles best", withRace([](BackendRace& race) { race.SphereHandling = 1.5f; }),
         "SphereHandling"},
        {"a race of another model",
         withRace([](BackendRace& race) { race.SphereModel = DuravOdadidModels::SpeedRay; }), "SphereModel"},
        {"an energy core of inf", withRace([](BackendRace& race) { race.SphereEnergyCore = INFINITY; }),
         "SphereEnergyCore"},
    };
    for (const auto& [header, change, field] : headers) {
        BackendRace race = run.race;
        change(race);
        EXPECT_THAT(RefusalOf(race, run.course), HasSubstr(std::string("OperationData.Race.") + field))
            << header;
    }
}

TEST(RaceCheckTest, TheGameSendsNoRaceThatTheServerWouldRefuse) {
    // What the game's recorder leaves of a run that ends before its first step, or in it.
    GameRecord empty;
    BackendRace none{.Track = 1, .TrackVersion = 1, .RaceStatus = BackendRaceStatus::AppQuit};
    RaceRules::Complete(none, empty, 1);
    // Read returns the fault instead of throwing it, and value() throws if there is none, so a
    // race that is read without a fault fails the test as well.
    EXPECT_THAT(RaceRules::Read(none).fault.value().Describe(), HasSubstr("Time"));
    none.Time = 17;
    RaceRules::Complete(none, empty, 1);
    EXPECT_THAT(RaceRules::Read(none).fault.value().Describe(), HasSubstr("RaceData"));
}

TEST(RaceCheckTest, ARaceIsJudgedAlikeWhileTheGamesClockIsStopped) {
    const PilotRun& run = PilotRunOf(1);
    const BackendRace cut =
        Altered(run, [](GameRecord& record) { record.positions.resize(record.positions.size() / 2); });
    // A pause, or a server in the game's own process checking a race meanwhile.
    Time::SetFixedStep(0.0);
    const std::string whilePaused = RefusalOf(run.race, run.course);
    const std::string cutWhilePaused = RefusalOf(cut, run.course);
    // Set back before anything is compared, because the step is shared by the whole process and
    // the comparison below runs the check again under the standard step.
    Time::SetFixedStep(Time::standardFixedStep);
    EXPECT_EQ(whilePaused, "");
    EXPECT_EQ(cutWhilePaused, RefusalOf(cut, run.course));
    // Rules out that the two refusals agree only because both are empty.
    EXPECT_NE(cutWhilePaused, "");
}

TEST(RaceCheckTest, AForgedPathThroughEveryTriggerIsTakenAtTheSpeedOfASphere) {
    for (const int level : levelsTried) {
        const PilotRun& run = PilotRunOf(level);
        const Forger forger(run);
        // There is no value if even 5 units a second are refused, and the test fails then. The
        // speed found has no bound here: the times are only put into the test report and printed
        // beside the pilot's.
        const std::optional<BackendRace> fastest = forger.FastestTaken(forger.ThroughEveryTrigger());
        ASSERT_TRUE(fastest) << level;
        RecordProperty(fmt::format("level{}", level),
                       fmt::format("{:.3f} s against the pilot's {:.3f} s", fastest->Time / 1000.0,
                                   run.race.Time / 1000.0));
        fmt::print("level {}: the fastest forgery taken runs {:.3f} s, the pilot {:.3f} s\n", level,
                   fastest->Time / 1000.0, run.race.Time / 1000.0);
    }
}

}  // namespace
}  // namespace Brimo
