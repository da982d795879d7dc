/*
 * Carries a finished run's figures with copies of the level's settings and its record from before
 * the run, and judges the run against them.
 */
#pragma once

#include "economy/EconomyConfig.h"
#include "economy/save/UserLevelData.h"
#include "gameplay/GameObjective.h"
#include "level/LevelRewards.h"
#include "level/LevelSettings.h"

namespace Brimo {

/// The result of a finished run.
struct RunFinishInfo {
    GameObjective gameObjective;
    int time = 0;  ///< Milliseconds.
    int deathCount = 0;
    bool allCheckpointsActivated = false;
    LevelSettings levelSettings;
    UserLevelData userLevelDataAtRunStart;
    LevelRewards rewards;

    // Must come before the questions below, which read these copies.
    void SetLevelInfo(const LevelSettings& settings, const UserLevelData& dataAtRunStart) {
        levelSettings = settings;
        userLevelDataAtRunStart = dataAtRunStart;
    }
    void SetRewards(LevelRewards earned) { rewards = earned; }

    // A best time of 0 means that there is none yet, so the first finish counts. Equalling the
    // best does not: against 42000, 41999 is new and 42000 is not.
    bool IsNewBestTime() const {
        return userLevelDataAtRunStart.bestTime == 0 || time < userLevelDataAtRunStart.bestTime;
    }
    /// Whether the level had all its stars before this run.
    bool IsPlayForRecord() const { return GetNumberOfStarsAtRunStart() == EconomyConfig::starsCount; }
    // A faster run on a level that still lacked a star is a new best time but no record.
    bool IsNewRecord() const { return IsPlayForRecord() && IsNewBestTime(); }
    int GetNumberOfStarsAtRunStart() const {
        return levelSettings.GetStarsCountForTime(userLevelDataAtRunStart.bestTime);
    }
};

}  // namespace Brimo
