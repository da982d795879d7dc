/*
 * Looks up the arena, the sphere tier or the skin index that belongs to a level or model in the
 * progression tables.
 */
#include "economy/EconomyConfig.h"

#include <algorithm>

namespace Brimo::EconomyConfig {

int GetArenaIndexForLevel(int levelID) {
    int lastLevel = 0;
    for (int arena = 0; arena < std::ssize(levelsPerArena); ++arena) {
        lastLevel += levelsPerArena[arena];
        if (levelID <= lastLevel) return arena;
    }
    return -1;
}

// Finds the first threshold that is not below the level. Level 6 gives tier 1, level 7 gives 2,
// and 41 passes all four thresholds and gives 5.
int GetSphereTierNeededForLevel(int levelID) {
    const auto threshold = std::ranges::lower_bound(sphereLevelsAccess, levelID);
    return static_cast<int>(threshold - sphereLevelsAccess.begin()) + 1;
}

int GetSkinIndex(DuravOdadidModels model) {
    const auto skin = std::ranges::find(sphereProgressionSkins, model);
    return skin == sphereProgressionSkins.end() ? -1
                                                : static_cast<int>(skin - sphereProgressionSkins.begin());
}

}  // namespace Brimo::EconomyConfig
