#pragma once

#include "economy/save/UserInventoryBase.h"

namespace Brimo {

/// The player's whole saved progress. None of the changes here saves by itself.
class UserInventory final : public UserInventoryBase {
public:
    static constexpr const char* defaultInventoryFile = "UserInventory";
    static constexpr int classVersion = 5;

    /// What a new player has.
    UserInventory();
    /// The stored inventory, over the defaults.
    static UserInventory CreateInstance();
    static UserInventory CreateInstance(const std::string& json, bool isSecured);

    /// A stored text that this version cannot read as it stands is backed up first.
    void Save() override;

    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(std::string name) { playerName = std::move(name); }
    bool GetAdsRemoved() const { return adsRemoved; }
    void AddRemoveAds() { adsRemoved = true; }

    int GetCoins() const { return coins; }
    /// The balance stops at the largest int.
    void AddCoins(int amount);
    /// False for 0 or less, and for more than the balance.
    bool SpendCoins(int amount);

    int GetSpheresCount() const { return static_cast<int>(spheres.size()); }
    int GetHighestSphereTier() const;
    bool HasSphere(int sphereTier) const;
    void AddSphere(int sphereTier);
    /// False for a tier that is not owned.
    bool SelectSphere(int sphereTier);
    int GetSelectedSphere() const { return selectedSphere; }

    void AddLevel(int levelID, int levelVersion) { levelData.Add(levelID, levelVersion); }
    int GetLevelsCount() const { return levelData.Count(); }
    int GetHighestUnlockedLevelID() const { return levelData.HighestLevelID(); }
    void UpdateStars(int levelID, int stars) { levelData.SetStars(levelID, stars); }
    void MarkStarsAsInvalid(int levelID);
    void DropLevelsNotInGame() { levelData.DropLevelsNotInGame(); }

    /// Whether coins, stars, levels and spheres are still as many as a new player has.
    bool IsEmpty() const;
    /// Whether it holds only what a game writes: the levels that a new player starts with, records that a
    /// run can give, coins of 0 or more and tiers that exist, none twice. Levels of a later game are no
    /// fault, and are dropped by `DropLevelsNotInGame`.
    bool IsWhole() const;

private:
    void DescribeOwnFields(Fields& fields) override;
    void Read(const std::string& json, int textVersion) override;
    void OnAfterDeserialize() override;
    /// Version 4 had no coins and no tiers, so the player gets what their levels would have earned.
    void ConvertFromPreviousVersion(const std::string& json);

    std::string playerName;
    bool adsRemoved = false;
    int coins = 0;
    /// Owned tiers in the order acquired; never empty.
    std::vector<int> spheres{1};
    /// Always an owned tier.
    int selectedSphere = 1;

    /// What the latest text gave was whole before it was brought into range.
    bool readWhole = true;
    int defaultCoins = 0;
    int defaultStars = 0;
    int defaultLevelsCount = 0;
    int defaultSpheresCount = 0;
};

}  // namespace Brimo
