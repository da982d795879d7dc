#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "economy/DuravOdadidData.h"
#include "economy/IAPProductType.h"
#include "economy/RunFinishInfo.h"
#include "economy/save/LevelRecords.h"
#include "engine/core/Event.h"
#include "geometry/CollectableGroups.h"
#include "level/LevelDetails.h"

namespace Brimo {

enum class StartSessionStatus {
    SUCCESS,
    FAIL_NO_ENERGY,
    FAIL_LEVEL_LOCKED,
    FAIL_NO_SPHERE_SELECTED,
    FAIL_PVP_UNAVAILABLE,
    FAIL_PVP_NO_TICKETS,
    FAIL_OTHER,
};

/// The player's progress and the rules that change it. A refusal is a result: it changes nothing, raises
/// nothing and logs nothing. Spheres go by index 0..4 here, which is their tier - 1.
class IEconomy : public Object {
public:
    using SpheresAvailability = std::array<bool, EconomyConfig::sphereTiersCount>;

    /// With the tier just bought.
    Event<int> OnSphereAquired;
    /// With the new balance.
    Event<int> OnCoinsUpdated;
    /// Switched off once the stored inventory has been replaced, so that this one cannot overwrite it.
    bool allowSave = true;

    virtual void Init() = 0;
    /// Stores the inventory in the preferences, without flushing them.
    virtual void Save() = 0;

    // A session is the stay in one level, which may take many runs.
    virtual StartSessionStatus StartSession(int levelID, GameObjective gameObjective) = 0;
    virtual void FinishSession() = 0;
    virtual void ResetRun() = 0;
    /// These three answer once the run timer has applied the request, within a frame. Without an open
    /// session, starting and finishing are refused and never answer.
    virtual void StartRun(const std::map<CollectableTypes, int>& collectablesInTotal,
                          Callback<> onCompleted) = 0;
    virtual void PauseRun(bool paused, Callback<bool> onCompleted) = 0;
    virtual void FinishRun(bool allCheckpointsActivated, Callback<const RunFinishInfo&> onCompleted) = 0;
    virtual const std::optional<RunFinishInfo>& GetLastRunFinishInfo() const = 0;
    /// 0 before the first session and -1 after one.
    virtual int GetSessionLevelID() const = 0;
    virtual const std::optional<GameObjective>& GetSessionGameObjective() const = 0;
    virtual void IncreaseDeathCount() = 0;
    virtual int GetDeathCount() const = 0;
    /// The run's time in milliseconds.
    virtual int GetGameTime() const = 0;

    /// Null for a level that does not exist.
    virtual const LevelSettings* GetLevelSettings(int levelID) const = 0;
    virtual const std::map<int, LevelSettings>& GetAllLevelSettings() const = 0;
    /// The inventory as secured text.
    virtual std::string GetUserInventoryJson() = 0;
    virtual bool HasPurchasedRemoveAds() const = 0;
    /// Does not save.
    virtual void AddCoins(int amount) = 0;
    virtual int GetCoins() const = 0;
    /// Flushes the preferences, so that a purchase is on the disk before the player is told of it. False,
    /// with nothing bought, when that fails.
    virtual bool BuySphere(int sphereIndex) = 0;
    /// Flushes like `BuySphere`. Does not check the sphere tier; `GetLevelDetails` tells whether the level
    /// should be on offer.
    virtual bool BuyLevel(int levelID) = 0;

    virtual LevelDetails GetLevelDetails(int levelID) const = 0;
    /// The live record; null for a level that is not owned.
    virtual std::shared_ptr<const UserLevelData> GetUserLevelData(int levelID) const = 0;
    /// A save from a later game may hold levels that this one has no settings for.
    virtual const LevelRecords& GetAllUserLevelData() const = 0;
    /// Always a level that has settings, or 0.
    virtual int GetHighestUnlockedLevelID() const = 0;
    virtual int GetUnlockedLevelsCount() const = 0;
    virtual MissionTypes GetMissionForLevel(int levelID) const = 0;
    virtual int GetTotalNumberOfStars() const = 0;

    virtual std::string GetPlayerName() const = 0;
    /// Saves.
    virtual void SetPlayerName(std::string playerName) = 0;

    /// One record, refilled by each call.
    virtual const DuravOdadidData& GetCurrentUserSphere() = 0;
    /// False for a sphere that is not owned. Does not save.
    virtual bool SetSelectedSphereIndex(int sphereIndex) = 0;
    virtual int GetSelectedSphereIndex() const = 0;
    /// One array, refilled by each call.
    virtual const SpheresAvailability& GetUserSpheresAvailability() = 0;
    virtual int GetSphereCost(int sphereIndex) const = 0;
    virtual int GetHighestUserSphereTier() const = 0;
    virtual int GetUserSpheresCount() const = 0;
    virtual bool SetUserSphereCurrentSkin_obsolete(int skinIndex) = 0;
    virtual bool UpgradeUserSphere_obsolete() = 0;
    virtual int GetUserSphereAvailableUpgrades_obsolete() const = 0;

    /// Grants a completed purchase. True only once it is on the disk; otherwise the store must deliver it
    /// again.
    virtual bool BuyIAPProduct(IAPProductType product) = 0;
};

}  // namespace Brimo
