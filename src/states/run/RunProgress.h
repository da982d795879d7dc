#pragma once

namespace Brimo {

/// How far the present run has got.
struct RunProgress {
    static constexpr int notStarted = -1;
    static constexpr int atStart = 0;
    static constexpr int atFinish = 100;

    /// One of the three above, or the number of the last spawnpoint reached, counted from 1.
    int currentSpawnpointNumber = notStarted;
    int currentCheckpointNumber = 0;
    /// Since the last spawnpoint.
    int currentSpawnpointDeaths = 0;
    /// The player has steered since the sphere was last placed.
    bool sphereStarted = false;
    /// The sphere is on its way to the next spawnpoint by a skip.
    bool isNextSpawnFlag = false;
};

}  // namespace Brimo
