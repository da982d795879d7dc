#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "foundation/IStorable.h"
#include "level/LevelSettings.h"

namespace Brimo {

/// The settings of every level, from assets/settings/LevelSettingsData.json.
class LevelSettingsData : public IStorable {
public:
    static constexpr const char* default_filename = "LevelSettingsData";
    /// How many levels each arena has. An arena's number is also the id of its environment.
    static constexpr std::array levelsPerArena{10, 10, 10, 10, 8};

    std::vector<LevelSettings> levels;       ///< In the file's order.
    std::map<int, LevelSettings> levelData;  ///< The same by id, rebuilt by every load.
    std::string path;                        ///< Empty for the settings folder.
    std::string filename = default_filename;

    static LevelSettingsData CreateInstance();
    /// 1, with an error logged, for a level beyond the last arena.
    static int GetEnvironmentForLevel(int levelID);

    /// For tools: writes `levels` back to the file.
    void Save() override;
    /// A file that cannot be read is logged and changes nothing.
    void Load() override;

    void DescribeFields(Fields& fields);

private:
    static void ConvertArraySecondsToMilliseconds(std::vector<int>& times);
    void ProcessLevelsAfterDeserialization();
};

}  // namespace Brimo
