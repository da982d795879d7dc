#pragma once

#include <memory>

#include "level/LevelRewards.h"
#include "level/LevelSettings.h"

namespace Brimo {

struct UserLevelData;

/// A level as the map shows it to this player.
struct LevelDetails {
    enum class State {
        availableForPlay,
        availableForBuy,
        locked,  ///< The player's best sphere is below the level's tier.
    };

    State state = State::availableForPlay;
    LevelSettings settings;
    std::shared_ptr<const UserLevelData> userData;  ///< Null when the level is not owned.
    LevelRewards rewards;
    int price = 0;
    int arena = 0;  ///< From 1.
    int sphereTier = 0;
};

}  // namespace Brimo
