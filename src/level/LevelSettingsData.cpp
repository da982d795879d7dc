/*
 * Reads the level list from JSON, works out the values that the file does not hold, and writes the
 * list back. Star times are milliseconds in memory and seconds in the file, so `InSeconds` runs
 * before text is made and `ProcessLevelsAfterDeserialization` after text is read. `levels` is what
 * gets saved, and `levelData` is an index built from it.
 */
#include "level/LevelSettingsData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/resources/JsonSettingsManager.h"
#include "foundation/text/I18NStaticString.h"

namespace Brimo {
namespace {

constexpr int millisecondsPerSecond = 1000;

/// The file's form of the settings: star times in seconds.
LevelSettingsData InSeconds(LevelSettingsData data) {
    for (LevelSettings& level : data.levels) {
        for (int& time : level.starTime) time /= millisecondsPerSecond;
    }
    return data;
}

}  // namespace

LevelSettingsData LevelSettingsData::CreateInstance() {
    LevelSettingsData data;
    data.Load();
    return data;
}

int LevelSettingsData::GetEnvironmentForLevel(int levelID) {
    int arena = 0;
    int lastLevel = 0;
    for (const int count : levelsPerArena) {
        ++arena;
        lastLevel += count;
        // Level 11 is past the first 10 but within the first 20, so it is in arena 2.
        if (levelID <= lastLevel) return arena;
    }
    Log::Error("Arena not found for level: {}", levelID);
    return 1;
}

void LevelSettingsData::Save() {
    JsonSettingsManager::Save(Json::ToText(InSeconds(*this), Json::Layout::Indented), filename, path);
}

void LevelSettingsData::Load() {
    // Processing multiplies every time by 1000, so the copy must start in seconds. Reading into a
    // copy also keeps `levels` whole if the text fails halfway.
    LevelSettingsData loaded = InSeconds(*this);
    try {
        const std::optional<std::string> text = JsonSettingsManager::Load(filename, path);
        if (!text) throw DataError("there is no such file");
        Json::Overwrite(*text, loaded);
    } catch (const DataError& error) {
        Log::Error("The level settings '{}' cannot be read: {}", filename, error.what());
        return;
    }
    levels = std::move(loaded.levels);
    ProcessLevelsAfterDeserialization();
}

void LevelSettingsData::DescribeFields(Fields& fields) {
    fields("levels", levels);
}

void LevelSettingsData::ConvertArraySecondsToMilliseconds(std::vector<int>& times) {
    for (int& time : times) time = Math::TruncateToInt(static_cast<double>(time) * millisecondsPerSecond);
}

void LevelSettingsData::ProcessLevelsAfterDeserialization() {
    levelData.clear();
    for (LevelSettings& level : levels) {
        if (level.starTime.empty()) Log::Error("Level {} has no star times", level.levelID);
        ConvertArraySecondsToMilliseconds(level.starTime);
        level.environment = GetEnvironmentForLevel(level.levelID);
        level.levelName = Strings::Fill(I18NStaticString::DiNGuan(), {std::to_string(level.levelID)});
        // The map takes a copy, so this must come after the fields above are filled in.
        if (!levelData.emplace(level.levelID, level).second)
            Log::Error("Level {} is listed twice in the level settings; the first holds", level.levelID);
    }
}

}  // namespace Brimo
