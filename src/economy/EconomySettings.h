#pragma once

#include <map>

#include "level/LevelSettings.h"

/// Prices and rewards in coins, and the level table.

namespace Brimo::EconomySettings {

inline constexpr int rewardedAdReward = 250;
inline constexpr int levelFinishReward = 50;
inline constexpr int levelStarReward = 250;
/// For beating the best time of a level that already has all its stars.
inline constexpr int levelNewRecordReward = 250;

/// 0, which cannot be spent, for a tier outside 1..5.
int GetSphereCost(int sphereTier);
/// 0 for a pack outside 0..3.
int GetCoinsForPack(int packIndex);
int GetLevelCost(int levelID);

/// Null for a level that the table lacks.
const LevelSettings* GetLevelSettings(int levelID);
/// Loaded on first use, and unchanged until the engine ends.
const std::map<int, LevelSettings>& GetAllLevelSettings();

}  // namespace Brimo::EconomySettings
