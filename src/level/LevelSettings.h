#pragma once

#include <string>
#include <vector>

namespace Brimo {

class Fields;

/// What the game knows of a level without loading it.
struct LevelSettings {
    int levelID = 0;
    /// The time limits for stars, best first. Milliseconds here, seconds in the file.
    std::vector<int> starTime;
    int levelVersion = 0;
    // Worked out when the settings are loaded.
    int environment = 0;
    std::string levelName;

    /// A time exactly on a limit earns that limit's stars; a time of 0 or less earns none.
    int GetStarsCountForTime(int timeInMilliseconds) const;
    /// The count is clamped to those that have a limit.
    int GetTimeForStars(int starsCount) const;

    void DescribeFields(Fields& fields);
};

}  // namespace Brimo
