#pragma once

#include "geometry/CollectableGroups.h"

namespace Brimo {

/// The data of a mission to collect coins: the group of the level's collectables that shows them.
struct v1_CoinMission {
    CollectableGroups collectableGroup{};
};

/// The same for energy.
struct v1_EnergyMission {
    CollectableGroups collectableGroup{};
};

}  // namespace Brimo
