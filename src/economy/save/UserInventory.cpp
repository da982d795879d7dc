/*
 * Holds a player's coins, spheres and levels, starting from the default inventory and then laying
 * a stored text over it. The text's version decides the path: the current one is read directly, an
 * older one is converted, and a newer one is left unread. After reading, the values are first
 * judged as they came and then repaired, so an inventory can be usable and yet not count as whole.
 * Saving first backs up a stored text that the new one could not replace without loss.
 */
#include "economy/save/UserInventory.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "economy/EconomyConfig.h"
#include "economy/EconomySettings.h"
#include "economy/backend/BackendConfig.h"
#include "economy/save/v4_UserInventory.h"
#include "engine/core/DataError.h"

namespace Brimo {
namespace {

/// A converted player is credited this for each level, besides its stars.
constexpr int convertedLevelReward = 75;
/// A converted player can afford, and has the sphere for, this many further levels.
constexpr int convertedLevelsAhead = 3;

/// Whether the stored text can be replaced with nothing lost but what the player has changed since.
bool IsStoredTextCurrent() {
    // Loads the stored text again on each call. A damaged text, or one of another version, fails
    // here, and so does an absent one, whose version is -1.
    const UserInventory stored = UserInventory::CreateInstance();
    return !stored.corrupted && UserInventoryBase::GetStoredVersion() == UserInventory::classVersion;
}

/// Stars, marked or not, and a time that a finish gives; a time of 0 is none.
bool CouldRunGive(const UserLevelData& level) {
    // Read without the mark, so stars that wait to be counted anew still pass.
    const int stars = level.GetStars();
    return level.levelID > 0 && level.levelVersion >= 0 && stars >= 0 && stars <= EconomyConfig::starsCount &&
           level.bestTime >= 0 && level.bestTime <= BackendConfig::longestRaceTime;
}

template <class Range, class Key>
bool HasNoneTwice(const Range& items, Key key) {
    std::vector<int> keys;
    for (const auto& item : items) keys.push_back(std::invoke(key, item));
    // Sorting brings equal keys together: 3, 1, 3 becomes 1, 3, 3, and the neighbouring pair is
    // found.
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) == keys.end();
}

}  // namespace

UserInventory::UserInventory() {
    LoadDefaults(defaultInventoryFile);
    version = classVersion;
    // The baselines for IsEmpty, so they must be taken after the defaults are loaded and before a
    // stored text is laid over them.
    defaultCoins = coins;
    defaultStars = GetTotalNumberOfStars();
    defaultLevelsCount = GetLevelsCount();
    defaultSpheresCount = GetSpheresCount();
}

UserInventory UserInventory::CreateInstance() {
    UserInventory inventory;
    inventory.Load();
    return inventory;
}

UserInventory UserInventory::CreateInstance(const std::string& json, bool isSecured) {
    UserInventory inventory;
    inventory.Load(json, isSecured);
    return inventory;
}

void UserInventory::Save() {
    // Must come before the base class writes, since that replaces the text to be backed up.
    if (!IsStoredTextCurrent()) BackUpStored();
    UserInventoryBase::Save();
}

void UserInventory::AddCoins(int amount) {
    // A negative amount adds nothing, and a sum too large stops at INT_MAX: with 10 short of it,
    // adding 25 adds 10. This relies on coins never being negative, or the subtraction itself
    // would overflow.
    coins += std::clamp(amount, 0, INT_MAX - coins);
}

bool UserInventory::SpendCoins(int amount) {
    if (amount <= 0 || amount > coins) return false;
    coins -= amount;
    return true;
}

int UserInventory::GetHighestSphereTier() const {
    // Needs at least one sphere, as the maximum of an empty range is undefined. OnAfterDeserialize
    // sees to that by adding tier 1.
    return std::ranges::max(spheres);
}

bool UserInventory::HasSphere(int sphereTier) const {
    return std::ranges::find(spheres, sphereTier) != spheres.end();
}

void UserInventory::AddSphere(int sphereTier) {
    if (EconomyConfig::IsSphereTier(sphereTier) && !HasSphere(sphereTier)) spheres.push_back(sphereTier);
}

bool UserInventory::SelectSphere(int sphereTier) {
    if (!HasSphere(sphereTier)) return false;
    selectedSphere = sphereTier;
    return true;
}

void UserInventory::MarkStarsAsInvalid(int levelID) {
    if (const auto level = levelData.Find(levelID)) {
        // Starts from the unmarked count, so marking twice does not take the offset off twice.
        UpdateStars(levelID, level->GetStars() - UserLevelData::invalidStarsOffset);
    }
}

bool UserInventory::IsEmpty() const {
    // Compares totals alone; a changed name or selected sphere does not make the inventory count
    // as used.
    return coins == defaultCoins && GetTotalNumberOfStars() == defaultStars &&
           GetLevelsCount() == defaultLevelsCount && GetSpheresCount() == defaultSpheresCount;
}

bool UserInventory::IsWhole() const {
    // A fresh default inventory tells which levels everyone owns from the start; a text that lacks
    // one of them is not whole.
    const UserInventory newPlayer;
    const auto isOwned = [this](const UserLevelData& level) {
        return levelData.Find(level.levelID) != nullptr;
    };
    return readWhole && std::ranges::all_of(newPlayer.levelData, isOwned);
}

void UserInventory::DescribeOwnFields(Fields& fields) {
    fields("playerName", playerName);
    fields("adsRemoved", adsRemoved);
    fields("coins", coins);
    fields("spheres", spheres);
    fields("selectedSphere", selectedSphere);
}

void UserInventory::Read(const std::string& json, int textVersion) {
    // A text from a newer version matches neither branch below, so the defaults stay and just this
    // flag tells of it.
    nonconvertible = textVersion > classVersion;
    if (textVersion == classVersion) Overwrite(json);
    if (textVersion < classVersion) ConvertFromPreviousVersion(json);
}

void UserInventory::OnAfterDeserialize() {
    UserInventoryBase::OnAfterDeserialize();
    const std::span<const UserLevelData> stored = StoredLevels();
    // Judged on the values as read, before the repairs below hide what was wrong with them.
    readWhole = coins >= 0 && !spheres.empty() && std::ranges::all_of(spheres, EconomyConfig::IsSphereTier) &&
                HasNoneTwice(spheres, std::identity()) && HasSphere(selectedSphere) &&
                std::ranges::all_of(stored, CouldRunGive) && HasNoneTwice(stored, &UserLevelData::levelID);
    coins = std::max(coins, 0);
    // Empties the list and refills it through AddSphere, which drops repeats and unknown tiers: 1,
    // 2, 2 becomes 1, 2. Tier 1 must be added to an empty list before the highest tier is asked
    // for.
    for (const int tier : std::exchange(spheres, {})) AddSphere(tier);
    if (spheres.empty()) AddSphere(1);
    if (!HasSphere(selectedSphere)) selectedSphere = GetHighestSphereTier();
}

void UserInventory::ConvertFromPreviousVersion(const std::string& json) {
    BrimoV4::v4_UserInventory old = BrimoV4::v4_UserInventory::CreateInstance(json, false);
    // Thrown before any field is changed, so a failed conversion leaves no mix of old and default
    // values.
    if (old.corrupted) throw DataError("it is not a version-4 inventory");
    adsRemoved = old.adsRemoved;
    playerName = old.playerName;

    int last = old.GetLastUnlockedLevelID();
    const LevelSettings* const next = EconomySettings::GetLevelSettings(last + 1);
    // Unlocks one more level when the last one has been finished, or when none is unlocked. The
    // test for 0 comes first because no record could then be found to dereference.
    if (next && (last == 0 || old.levelData.Find(last)->GetBestTime() > 0)) {
        old.UnlockLevel(++last, next->levelVersion);
    }

    int balance = 0;
    for (const UserLevelData& level : old.levelData) {
        levelData.Put(level);
        // A level that this game lacks keeps its record but neither earns nor costs anything.
        if (!EconomySettings::GetLevelSettings(level.levelID)) continue;
        balance += convertedLevelReward + level.GetStars() * EconomySettings::levelStarReward -
                   EconomySettings::GetLevelCost(level.levelID);
    }

    const int count = static_cast<int>(EconomySettings::GetAllLevelSettings().size());
    // The number of levels serves as the highest level ID. With last at 10 and 12 levels, this
    // gives 12 and not 13.
    const int furthest = std::min(last + convertedLevelsAhead, count);
    selectedSphere = EconomyConfig::GetSphereTierNeededForLevel(furthest);
    spheres.clear();
    // Grants every tier up to the selected one and charges for each, which may push the balance
    // below zero.
    for (int tier = 1; tier <= selectedSphere; ++tier) {
        AddSphere(tier);
        balance -= EconomySettings::GetSphereCost(tier);
    }

    int priceAhead = 0;
    for (int levelID = last + 1; levelID <= furthest; ++levelID)
        priceAhead += EconomySettings::GetLevelCost(levelID);
    // Ensures the price of the levels ahead: a balance of 40 against a price of 300 gives 300
    // coins, while 500 stays 500. With no level ahead the price is 0, so a negative balance
    // becomes 0.
    coins = std::max(balance, priceAhead);
}

}  // namespace Brimo
