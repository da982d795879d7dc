/*
 * Tests the rules for courses and runs, and checks the shipped level files for enough use of each
 * obstacle. Spiral makes a course that breaks no rule while flat, and the tests alter one thing at
 * a time and compare the messages returned. An empty list means that no rule is broken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/EconomyConfig.h"
#include "engine/platform/Files.h"
#include "level/files/LevelFile.h"
#include "pilot/Rules.h"

namespace Brimo::Pilot {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int lap = 300;

/// Two laps of a spiral, with a spawnpoint early in the first and a checkpoint just after it.
Course Spiral(float risePerLap) {
    // Chosen so that one lap's circumference is 300 spacings, which puts neighbouring points about
    // one spacing apart in plan.
    constexpr float radius = lap * spacing / (2.0f * Math::pi);
    Course course;
    course.pieceKeys = {"coil"};
    // Both ends are included, giving 601 points; point i + 300 lies straight above or below point
    // i.
    for (int i = 0; i <= 2 * lap; ++i) {
        const float laps = static_cast<float>(i) / lap;
        const Vec3 outwards(std::cos(2.0f * Math::pi * laps), 0.0f, std::sin(2.0f * Math::pi * laps));
        course.points.push_back({outwards * radius + Dir::up * (risePerLap * laps), outwards, 4.0f});
    }
    course.finish = course.Last();
    course.spawnpoints = {100};
    course.checkpoints = {{110, 112}};
    return course;
}

TEST(RulesTest, ACheckpointMustFollowASpawnpointCloselyAndSafely) {
    // The unaltered course must pass, or the single messages below could not be put down to the
    // alterations.
    EXPECT_THAT(Rules::BrokenByCourse(Spiral(0.0f)), IsEmpty());
    const std::pair<void (*)(Course&), const char*> cases[] = {
        {[](Course& course) {
             course.checkpoints = {{90, 92}};
         },
         "before the first spawnpoint"},
        {[](Course& course) {
             // The checkpoint now starts 60 points after the spawnpoint instead of 10.
             course.checkpoints = {{160, 162}};
         },
         "too far"},
        {[](Course& course) { course.points[105].ground = Ground::Gap; }, "hazard"},
        {[](Course& course) {
             course.obstacles = {{104, 106}};
         },
         "hazard"},
        {[](Course& course) {
             course.spawners = {{104, 180}};
         },
         "hazard"},
        {[](Course& course) { course.points[101].position.y += 0.2f; }, "level ground"},
    };
    for (const auto& [alter, message] : cases) {
        Course course = Spiral(0.0f);
        alter(course);
        // Exactly one message is allowed, so an alteration must not set off a second rule.
        EXPECT_THAT(Rules::BrokenByCourse(course), ElementsAre(HasSubstr(message)));
    }
}

TEST(RulesTest, AFallOntoALowerCoilMustNotLoseACheckpointOrASpawnpoint) {
    // A fall from just before the checkpoint at 110 lands near point 410 on the coil below, with
    // the checkpoint skipped.
    EXPECT_THAT(Rules::BrokenByCourse(Spiral(-6.0f)), ElementsAre(HasSubstr("beyond a checkpoint")));
    // With coils 40 apart no fall may be reported. Other messages are allowed, as so steep a
    // course may break other rules.
    EXPECT_THAT(Rules::BrokenByCourse(Spiral(-40.0f)), Not(Contains(HasSubstr("a fall"))));

    Course climb = Spiral(6.0f);
    EXPECT_THAT(Rules::BrokenByCourse(climb), IsEmpty());
    // Point 300 lies above point 0, so a fall soon after this spawnpoint lands before the earlier
    // one at 100.
    climb.spawnpoints.push_back(lap);
    EXPECT_THAT(Rules::BrokenByCourse(climb), ElementsAre(HasSubstr("behind an earlier spawnpoint")));
}

TEST(RulesTest, ARunMustSuitItsArenaAndMeetASpawnpointOften) {
    Outcome run;
    run.timeMs = 28'000;
    run.spawnpointTimesMs = {14'000};
    EXPECT_THAT(Rules::BrokenByRun(10, run), IsEmpty());
    EXPECT_THAT(Rules::BrokenByRun(41, run), ElementsAre(HasSubstr("60 to 90")));
    // The stretches are now 12 s and 28 - 12 = 16 s, and only the second is too long.
    run.spawnpointTimesMs = {12'000};
    EXPECT_THAT(Rules::BrokenByRun(10, run), ElementsAre(HasSubstr("stretch 2 of 2 takes 16.0 s")));
}

TEST(RulesTest, EveryObstacleAppearsInAtLeastFourLevels) {
    for (const std::string name :
         {"PushBox", "PushBall", "Trampoline", "MovingPlatform", "TerrainSlippery", "BalancePlatform",
          "Conveyor", "TerrainTemporary", "ObjectSpawner", "ProjectileSpawner"}) {
        int levels = 0;
        for (int id = 1; id <= EconomyConfig::levelsCount; ++id)
            levels +=
                Files::Read(LevelFile::PathOf(id)).value().find("\"Level" + name + '"') != std::string::npos;
        EXPECT_GE(levels, 4) << name;
    }
}

}  // namespace
}  // namespace Brimo::Pilot
