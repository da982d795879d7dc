/*
 * Turns the pilot's time into star limits and keeps them in the level settings file. Limits are
 * whole seconds there, while run times come in milliseconds. Each call reads the file afresh, and
 * writing replaces all of it.
 */
#include "pilot/StarTimes.h"

#include <fmt/format.h>

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "level/LevelSettingsData.h"

namespace Brimo::Pilot::StarTimes {
namespace {

// Multiples of the pilot's time for three, two and one star.
constexpr std::array factors{1.2f, 1.6f, 2.3f};
/// The first levels are for learning to steer.
constexpr std::array beginnersAllowance{1.5f, 1.4f, 1.3f, 1.2f, 1.1f};

std::filesystem::path SettingsFile() {
    return Application::AssetsFolder() / "settings" /
           fmt::format("{}.json", LevelSettingsData::default_filename);
}

/// As the file has them, in seconds.
std::vector<LevelSettings> ReadSettings() {
    return Json::FromText<LevelSettingsData>(Files::Read(SettingsFile()).value_or("")).levels;
}

}  // namespace

// Limits are rounded up. A run of 20500 ms gives 25, 33 and 48 on level 6; on level 1 it first
// grows to 30.75 s, which gives 37, 50 and 71.
std::vector<int> For(int levelID, int timeMs) {
    const bool isForBeginners = levelID >= 1 && levelID <= std::ssize(beginnersAllowance);
    const float seconds =
        static_cast<float>(timeMs) / 1000.0f * (isForBeginners ? beginnersAllowance[levelID - 1] : 1.0f);
    std::vector<int> times;
    for (const float factor : factors) times.push_back(Math::CeilToInt(seconds * factor));
    return times;
}

int Earned(int levelID, int timeMs) {
    for (LevelSettings& level : ReadSettings()) {
        if (level.levelID != levelID) continue;
        // Brings the limits to the unit of timeMs. Only this copy of the settings changes, not the
        // file.
        for (int& time : level.starTime) time *= 1000;
        return level.GetStarsCountForTime(timeMs);
    }
    return 0;
}

void Write(int levelID, int timeMs) {
    std::vector<LevelSettings> levels = ReadSettings();
    const auto level = std::ranges::find(levels, levelID, &LevelSettings::levelID);
    if (level == levels.end())
        throw DataError(fmt::format("the level settings do not list level {}", levelID));
    level->starTime = For(levelID, timeMs);

    // A level to a line, so that changes to different levels merge.
    std::vector<std::string> lines;
    // Every level is written anew from these three fields, so a field added to the settings must
    // be added here too, or writing loses it.
    for (const LevelSettings& each : levels) {
        lines.push_back(fmt::format(R"(    {{"levelID": {}, "starTime": [{}], "levelVersion": {}}})",
                                    each.levelID, fmt::join(each.starTime, ", "), each.levelVersion));
    }
    const std::string text = fmt::format("{{\n  \"levels\": [\n{}\n  ]\n}}\n", fmt::join(lines, ",\n"));
    if (!Files::Write(SettingsFile(), text, Files::Access::Everyone))
        throw DataError("cannot write " + SettingsFile().string() + ": " + Files::LastError());
}

}  // namespace Brimo::Pilot::StarTimes
