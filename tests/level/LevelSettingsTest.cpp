/*
 * Tests the table of level settings: star limits, the environment of a level, saving and the
 * handling of bad records. The tests feed it JSON through the text resource that it reads, so a
 * later AddText followed by Load replaces its source. Files give star times in seconds, memory
 * holds them in milliseconds.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "level/LevelSettingsData.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using testing::ElementsAre;

class LevelSettingsTest : public EngineTest {
protected:
    static LevelSettingsData LoadLevels(const std::string& levels) {
        Resources::AddText("Settings/LevelSettingsData", R"({"levels": [)" + levels + "]}");
        return LevelSettingsData::CreateInstance();
    }
};

TEST_F(LevelSettingsTest, StarsGoByInclusiveLimits) {
    // The settings are copied, as the table they come from is a temporary that ends with this
    // line.
    const LevelSettings level = LoadLevels(R"({"levelID": 11, "starTime": [30, 45, 60]})").levelData.at(11);
    EXPECT_EQ(level.environment, 2);
    EXPECT_THAT(level.levelName, testing::HasSubstr("11"));
    for (const auto& [time, stars] :
         {std::pair{-5, 0}, {0, 0}, {30000, 3}, {30001, 2}, {60000, 1}, {60001, 0}})
        EXPECT_EQ(level.GetStarsCountForTime(time), stars) << time;
    // Star counts outside 1 to 3 are clamped: 5 is read as 3, and 0 and -1 as 1.
    for (const auto& [stars, time] : {std::pair{5, 30000}, {3, 30000}, {2, 45000}, {0, 60000}, {-1, 60000}})
        EXPECT_EQ(level.GetTimeForStars(stars), time) << stars;
}

TEST_F(LevelSettingsTest, ArenasDecideTheEnvironment) {
    ExpectError("Arena not found for level: 49");
    // Level 11 above has environment 2, so 10 is the last of the first arena. 49 belongs to none,
    // is logged and gets 1.
    for (const auto& [id, arena] : {std::pair{0, 1}, {10, 1}, {40, 4}, {41, 5}, {48, 5}, {49, 1}})
        EXPECT_EQ(LevelSettingsData::GetEnvironmentForLevel(id), arena) << id;
}

TEST_F(LevelSettingsTest, SavesTheSecondsThatItLoads) {
    LevelSettingsData data = LoadLevels(R"({"levelID": 1, "starTime": [30, 45, 60]})");
    // Save appends the file name to the path, hence the slash at its end.
    data.path = dataFolder.string() + "/";
    data.Save();
    Resources::AddText("Settings/LevelSettingsData",
                       Files::Read(dataFolder / "LevelSettingsData.json").value());
    data.path.clear();
    data.Load();
    // Had Save written milliseconds, loading would multiply again and 30 would come back as
    // 30,000,000.
    EXPECT_THAT(data.levelData.at(1).starTime, ElementsAre(30000, 45000, 60000));
}

TEST_F(LevelSettingsTest, BadRecordsAreLogged) {
    ExpectError("Level 1 is listed twice");
    ExpectError("Level 2 has no star times");
    ExpectError("cannot be read");
    LevelSettingsData data =
        LoadLevels(R"({"levelID": 1, "starTime": [9]}, {"levelID": 1, "starTime": [5]}, {"levelID": 2})");
    // A level without star times stays in the table and answers 0.
    EXPECT_EQ(data.levelData.at(2).GetTimeForStars(3), 0);

    Resources::AddText("Settings/LevelSettingsData", "{");
    data.Load();
    // Text that cannot be parsed leaves the earlier data in place. The 9000 also shows that the
    // first of two records wins.
    EXPECT_THAT(data.levelData.at(1).starTime, ElementsAre(9000));
}

}  // namespace
}  // namespace Brimo
