#pragma once

#include <array>
#include <numeric>

#include "gameplay/visual/DuravOdadidModels.h"
#include "level/LevelSettingsData.h"

/// The game's progression: its arenas, its sphere tiers and what each tier gives. Tables go by tier - 1.

namespace Brimo::EconomyConfig {

inline constexpr int starsCount = 3;
inline constexpr int sphereTiersCount = 5;
inline constexpr std::array levelsPerArena = LevelSettingsData::levelsPerArena;
inline constexpr int levelsCount = std::accumulate(levelsPerArena.begin(), levelsPerArena.end(), 0);

/// The highest level that each tier opens. The last tier opens all.
inline constexpr std::array sphereLevelsAccess{6, 14, 22, 40};
inline constexpr std::array sphereProgressionTopSpeed{0.0f, 0.333f, 0.667f, 0.833f, 1.0f};
inline constexpr std::array sphereProgressionHandling{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
inline constexpr std::array sphereProgressionSkins{DuravOdadidModels::Ovi, DuravOdadidModels::Hornet,
                                                   DuravOdadidModels::Fireball, DuravOdadidModels::Nova9,
                                                   DuravOdadidModels::Hexadrone};
/// The levels that gave a sphere in the days of version-4 saves.
inline constexpr std::array duravOdadidsUnlockLevels_obsolete{1, 6, 14, 22, 30};

constexpr bool IsSphereTier(int tier) {
    return tier >= 1 && tier <= sphereTiersCount;
}

/// -1 beyond the last arena.
int GetArenaIndexForLevel(int levelID);
int GetSphereTierNeededForLevel(int levelID);
/// -1 for a model that no tier has.
int GetSkinIndex(DuravOdadidModels model);

}  // namespace Brimo::EconomyConfig
