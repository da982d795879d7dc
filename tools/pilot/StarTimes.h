#pragma once

#include <vector>

namespace Brimo::Pilot::StarTimes {

/// Whole seconds for three, two and one star, from the pilot's time.
std::vector<int> For(int levelID, int timeMs);
/// What a time earns by the level settings; 0 for a level that they do not list.
int Earned(int levelID, int timeMs);
/// Puts them in assets/settings/LevelSettingsData.json. Throws `DataError` when it cannot.
void Write(int levelID, int timeMs);

}  // namespace Brimo::Pilot::StarTimes
