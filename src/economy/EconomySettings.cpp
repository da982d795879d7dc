/*
 * Prices spheres, coin packs and levels, and keeps the one copy of the level table, which is
 * created when first asked for.
 */
#include "economy/EconomySettings.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "economy/EconomyConfig.h"
#include "engine/core/StaticReset.h"

namespace Brimo::EconomySettings {
namespace {

constexpr std::array sphereCost{0, 1000, 2500, 5000, 8000};
constexpr std::array coinsPacks{1000, 3200, 13000, 20000};
constexpr std::int64_t levelBaseCost = 80;
constexpr std::int64_t levelCostStep = 10;

std::optional<LevelSettingsData> levelSettingsData;
const StaticReset reset(levelSettingsData);

}  // namespace

int GetSphereCost(int sphereTier) {
    return EconomyConfig::IsSphereTier(sphereTier) ? sphereCost[sphereTier - 1] : 0;
}

int GetCoinsForPack(int packIndex) {
    return packIndex >= 0 && packIndex < std::ssize(coinsPacks) ? coinsPacks[packIndex] : 0;
}

// Level 1 is free and level 2 costs 80 + 10 * 2 = 100. The sum is made in 64 bits and capped, so a
// huge ID cannot overflow int.
int GetLevelCost(int levelID) {
    if (levelID <= 1) return 0;
    return static_cast<int>(std::min<std::int64_t>(levelBaseCost + levelCostStep * levelID, INT_MAX));
}

// The pointer leads into the shared table, so it is valid only as long as that table is.
const LevelSettings* GetLevelSettings(int levelID) {
    const auto found = GetAllLevelSettings().find(levelID);
    return found == GetAllLevelSettings().end() ? nullptr : &found->second;
}

const std::map<int, LevelSettings>& GetAllLevelSettings() {
    if (!levelSettingsData) levelSettingsData = LevelSettingsData::CreateInstance();
    return levelSettingsData->levelData;
}

}  // namespace Brimo::EconomySettings
