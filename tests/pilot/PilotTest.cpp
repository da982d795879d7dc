/*
 * Tests the pilot that drives courses read from JSON files: that it finishes from every
 * spawnpoint, repeats a run exactly, names the place and cause of a failure, and rejects senseless
 * courses. A Circuit is built from a file, and either Practise or MakePlan followed by Drive
 * yields an Outcome to examine. Faulty courses are made by AlteredCourse, which writes a changed
 * copy to a temporary file and removes it when destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/DataError.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "pilot/Practice.h"
#include "pilot/StarTimes.h"

namespace Brimo::Pilot {
namespace {

using testing::HasSubstr;

std::filesystem::path CourseFile(const std::string& name) {
    return std::filesystem::path(COURSES_FOLDER) / (name + ".json");
}

/// One of the courses with a piece of its text replaced.
class AlteredCourse {
public:
    AlteredCourse(const std::string& name, std::string_view from, std::string_view to) {
        EXPECT_TRUE(Files::Write(file, Strings::Replace(*Files::Read(CourseFile(name)), from, to)));
    }
    ~AlteredCourse() { Files::Remove(file); }

    // Initialized before the constructor's body writes to it. The process id keeps test processes
    // apart, but within one process the name is fixed, so only one altered course may exist at a
    // time.
    const std::filesystem::path file = testing::TempDir() + "course-" + std::to_string(getpid()) + ".json";
};

TEST(PilotTest, FinishesEveryKindOfTrackAndObstacleFromEverySpawnpoint) {
    for (const char* name : {"track", "obstacles", "timing"}) {
        const Circuit circuit(CourseFile(name));
        // Both ends are included, so a course with two spawnpoints is driven three times, from 0,
        // 1 and 2.
        for (int spawnpoint = 0; spawnpoint <= circuit.SpawnpointCount(); ++spawnpoint) {
            const Outcome run = Practise(circuit, spawnpoint).outcome;
            EXPECT_TRUE(run.finished) << name << " from " << spawnpoint << ": " << run.cause << " on "
                                      << circuit.GetCourse().KeyAt(run.place);
        }
    }
}

TEST(PilotTest, TheSameRunGivesTheSameHashAndAnotherRunAnother) {
    const Circuit circuit(CourseFile("obstacles"));
    const std::uint64_t hash = circuit.Drive(circuit.MakePlan({})).stateHash;
    EXPECT_EQ(circuit.Drive(circuit.MakePlan({})).stateHash, hash);
    // One milder stretch is enough of a change: the hash has to tell the runs apart even when both
    // finish.
    const Adjustment slower[]{{.from = 0, .to = 40, .boldness = 0.9f}};
    EXPECT_NE(circuit.Drive(circuit.MakePlan(slower)).stateHash, hash);
}

TEST(PilotTest, AJumpThatCannotBeMadeIsReportedWhereItBegins) {
    // The altered file is removed at the end of this statement, so the circuit must have read
    // everything it needs while being constructed.
    const Circuit circuit(AlteredCourse("track", "[0, -2, 9]", "[0, -2, 45]").file);
    const Outcome run = Practise(circuit, 1, 4).outcome;
    EXPECT_FALSE(run.finished);
    EXPECT_EQ(run.deaths, 1);
    EXPECT_EQ(run.cause, "missed the jump");
    EXPECT_EQ(circuit.GetCourse().KeyAt(run.place), "kicker");
}

TEST(PilotTest, RefusesARouteThatMissesACheckpointAndHintsThatMakeNoSense) {
    // Each case holds the text to replace, its replacement and a part of the expected message. The
    // first case removes a whole entry, and the last misspells a key, which must be reported and
    // not ignored.
    const std::array<const char*, 3> cases[] = {
        {R"({"at": "fork", "detour": ["siding", "link", "join"]},)", "", "give it a detour"},
        {R"("link", "join"])", R"("link"])", "must end on the route"},
        {R"({"at": "last",)", R"({"at": "nowhere",)", "'nowhere'"},
        {R"("speed": 6)", R"("sped": 6)", "sped"},
    };
    for (const auto& [from, to, message] : cases) {
        const AlteredCourse course("timing", from, to);
        // Construction alone has to throw; nothing is driven.
        EXPECT_THAT([&] { Circuit circuit(course.file); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(PilotTest, StarTimesAreWholeSecondsAndKinderInTheFirstLevels) {
    EXPECT_THAT(StarTimes::For(20, 40'100), testing::ElementsAre(49, 65, 93));
    // The same run time earns a longer first limit at 5 than at 20.
    EXPECT_GT(StarTimes::For(5, 40'100)[0], 49);
}

}  // namespace
}  // namespace Brimo::Pilot
