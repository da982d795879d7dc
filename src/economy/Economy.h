/*
 * Holds the player's inventory together with the state of the open session and the current run,
 * and answers the IEconomy calls from them. Simple queries read the inventory directly. A session
 * fixes the level and the objective, while the timer, the death count and the copy of the level
 * record belong to a run within it. Pausing and finishing go through the run timer, so their
 * arguments and callbacks wait in members until it has applied them.
 */
#pragma once

#include "economy/IEconomy.h"
#include "economy/save/UserInventory.h"

namespace Brimo {

class GameTimer;

/// Owns the player's inventory while the game runs.
class Economy final : public IEconomy {
public:
    /// For the services, which keep their own note of that purchase.
    static inline Event<> OnRemoveAdsBought;

    void Init() override;
    void Save() override;

    StartSessionStatus StartSession(int levelID, GameObjective gameObjective) override;
    void FinishSession() override;
    void ResetRun() override;
    void StartRun(const std::map<CollectableTypes, int>& collectablesInTotal,
                  Callback<> onCompleted) override;
    void PauseRun(bool paused, Callback<bool> onCompleted) override;
    void FinishRun(bool allCheckpointsActivated, Callback<const RunFinishInfo&> onCompleted) override;
    const std::optional<RunFinishInfo>& GetLastRunFinishInfo() const override { return runFinishInfo; }
    int GetSessionLevelID() const override { return sessionLevelID; }
    const std::optional<GameObjective>& GetSessionGameObjective() const override {
        return sessionGameObjective;
    }
    // Only counts in memory; the inventory is not touched.
    void IncreaseDeathCount() override { ++runDeathCount; }
    int GetDeathCount() const override { return runDeathCount; }
    int GetGameTime() const override;

    const LevelSettings* GetLevelSettings(int levelID) const override;
    const std::map<int, LevelSettings>& GetAllLevelSettings() const override;
    std::string GetUserInventoryJson() override { return userInventory.ToSecuredJson(); }
    bool HasPurchasedRemoveAds() const override;
    void AddCoins(int amount) override;
    int GetCoins() const override { return userInventory.GetCoins(); }
    bool BuySphere(int sphereIndex) override;
    bool BuyLevel(int levelID) override;

    LevelDetails GetLevelDetails(int levelID) const override;
    std::shared_ptr<const UserLevelData> GetUserLevelData(int levelID) const override;
    // A reference to the inventory's own records, not a copy, so it shows later changes.
    const LevelRecords& GetAllUserLevelData() const override { return userInventory.levelData; }
    int GetHighestUnlockedLevelID() const override { return userInventory.GetHighestUnlockedLevelID(); }
    int GetUnlockedLevelsCount() const override { return userInventory.GetLevelsCount(); }
    MissionTypes GetMissionForLevel(int levelID) const override;
    int GetTotalNumberOfStars() const override { return userInventory.GetTotalNumberOfStars(); }

    std::string GetPlayerName() const override { return userInventory.PlayerName(); }
    void SetPlayerName(std::string playerName) override;

    const DuravOdadidData& GetCurrentUserSphere() override;
    bool SetSelectedSphereIndex(int sphereIndex) override;
    // The inventory counts spheres by tier from 1, callers by index from 0: tier 3 is index 2.
    int GetSelectedSphereIndex() const override { return userInventory.GetSelectedSphere() - 1; }
    const SpheresAvailability& GetUserSpheresAvailability() override;
    // Takes an index, whereas EconomySettings::GetSphereCost takes a tier. Index 2 is tier 3,
    // which costs 2500.
    int GetSphereCost(int sphereIndex) const override;
    int GetHighestUserSphereTier() const override { return userInventory.GetHighestSphereTier(); }
    int GetUserSpheresCount() const override { return userInventory.GetSpheresCount(); }
    // The three obsolete calls give fixed answers and change nothing.
    bool SetUserSphereCurrentSkin_obsolete(int) override { return true; }
    bool UpgradeUserSphere_obsolete() override { return true; }
    int GetUserSphereAvailableUpgrades_obsolete() const override { return 0; }

    bool BuyIAPProduct(IAPProductType product) override;
    void BuyRemoveAds();

    // Changes made through this reference bypass the class, so they raise no events and are not
    // saved by themselves.
    UserInventory& Debug_GetUserInvetory() { return userInventory; }

private:
    // Takes no arguments, so what was asked for has to wait in `paused` and `OnPauseCompleted`.
    void OnPauseRunTimer();
    void OnFinishRunStopTimer();
    LevelRewards HandleRewards(const RunFinishInfo& run);
    void CheckForNewBestTime(const RunFinishInfo& run);
    /// Gives marked levels the stars of their best time, and pays for those gained.
    void HandleInvalidStars();
    bool BuyCoinsPack(int packIndex);
    /// Puts a purchase with coins on the disk at once. False, with the inventory as it was `before` (its
    /// secured text), when that fails.
    bool StorePurchase(const std::string& before);

    UserInventory userInventory;
    // Starts at 0, which tells "no session yet" from the -1 that follows a finished one.
    int sessionLevelID = 0;
    std::optional<GameObjective> sessionGameObjective;
    Ref<GameTimer> runTimer;
    int runDeathCount = 0;
    std::optional<RunFinishInfo> runFinishInfo;
    // A copy, since the record in the inventory is live: the finished run has to be compared with
    // the best time from before it.
    UserLevelData userLevelDataAtRunStart;
    // Backs the reference that GetCurrentUserSphere returns, so a caller that needs the old values
    // after another call must copy them.
    DuravOdadidData userDuravOdadidData;
    // Backs the reference from GetUserSpheresAvailability in the same way.
    SpheresAvailability userSpheresAvailability{};

    // The requests that wait for the run timer.
    Callback<bool> OnPauseCompleted;
    bool paused = false;
    Callback<const RunFinishInfo&> OnFinishRunCompleted;
    bool allCheckpointsActivated = false;
};

}  // namespace Brimo
