/*
 * Runs the player's progress: sessions and timed runs, the rewards they earn, and purchases with
 * coins or through the store. The inventory holds what is kept between starts, while the session
 * and the snapshot of a level at the start of a run live in memory. A run passes through
 * `StartSession`, `StartRun` and `FinishRun`, and its result is put together in the timer's stop
 * callback. `Init` has to come first, as it loads the inventory and makes the timer.
 */
#include "economy/Economy.h"

#include "economy/EconomySettings.h"
#include "engine/platform/Application.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"

namespace Brimo {
namespace {

/// 0, which is no tier, for an index out of range.
int TierOf(int sphereIndex) {
    return sphereIndex >= 0 && sphereIndex < EconomyConfig::sphereTiersCount ? sphereIndex + 1 : 0;
}

// Pays for stars gained and never takes any back: from 1 to 3 stars gives two rewards, from 3 to 2
// gives 0.
int RewardForStars(int before, int after) {
    return std::max(after - before, 0) * EconomySettings::levelStarReward;
}

}  // namespace

void Economy::Init() {
    userInventory.Load();
    userInventory.appVersion = Application::Version();
    HandleInvalidStars();
    runTimer = GameTimer::Create("GameTimer Economy");
}

// Works out anew, from the best time and the present settings, the stars of each level whose count
// fails its check. Levels without settings are passed over.
void Economy::HandleInvalidStars() {
    for (const UserLevelData& level : userInventory.levelData) {
        const LevelSettings* const settings = GetLevelSettings(level.levelID);
        if (level.IsValidStars() || !settings) continue;
        const int stars = settings->GetStarsCountForTime(level.bestTime);
        // This comes before the update, because the reward is measured from the old star count.
        userInventory.AddCoins(RewardForStars(level.GetStars(), stars));
        userInventory.UpdateStars(level.levelID, stars);
    }
}

void Economy::Save() {
    if (allowSave) userInventory.Save();
}

StartSessionStatus Economy::StartSession(int levelID, GameObjective gameObjective) {
    // Both lookups must succeed here, since `StartRun` and `OnFinishRunStopTimer` later use their
    // results without a test.
    if (!GetUserLevelData(levelID) || !GetLevelSettings(levelID))
        return StartSessionStatus::FAIL_LEVEL_LOCKED;
    sessionGameObjective = gameObjective;
    sessionLevelID = levelID;
    runTimer->ResetTimer();
    return StartSessionStatus::SUCCESS;
}

void Economy::FinishSession() {
    sessionLevelID = -1;
    // The empty objective marks a closed session. `StartRun`, `FinishRun` and the stop callback
    // then return without calling back.
    sessionGameObjective.reset();
}

void Economy::ResetRun() {
    runTimer->ResetTimer();
    runDeathCount = 0;
}

void Economy::StartRun(const std::map<CollectableTypes, int>&, Callback<> onCompleted) {
    if (!sessionGameObjective) return;
    // A copy, because a better time changes the stored data, while rewards and records are judged
    // against the state before the run.
    userLevelDataAtRunStart = GetUserLevelData(sessionLevelID)->Clone();
    runTimer->StartTimer(std::move(onCompleted));
}

void Economy::PauseRun(bool isPaused, Callback<bool> onCompleted) {
    paused = isPaused;
    OnPauseCompleted = std::move(onCompleted);
    // One handler serves both directions and reports `paused`, so the caller hears back once the
    // timer has answered.
    const Callback<> onTimer(this, &Economy::OnPauseRunTimer);
    paused ? runTimer->StopTimer(onTimer) : runTimer->StartTimer(onTimer);
}

void Economy::OnPauseRunTimer() {
    OnPauseCompleted(paused);
}

void Economy::FinishRun(bool reachedAllCheckpoints, Callback<const RunFinishInfo&> onCompleted) {
    if (!sessionGameObjective) return;
    allCheckpointsActivated = reachedAllCheckpoints;
    OnFinishRunCompleted = std::move(onCompleted);
    // The result waits for the timer's answer, so that the time is read after the clock has
    // stopped.
    runTimer->StopTimer({this, &Economy::OnFinishRunStopTimer});
}

void Economy::OnFinishRunStopTimer() {
    // The session may have been closed while the timer was stopping.
    if (!sessionGameObjective) return;
    RunFinishInfo run{*sessionGameObjective, GetGameTime(), runDeathCount, allCheckpointsActivated};
    run.SetLevelInfo(*GetLevelSettings(sessionLevelID), userLevelDataAtRunStart);
    // A run that never started has no time, and 0 would wipe the best one.
    if (allCheckpointsActivated && run.time > 0) {
        run.SetRewards(HandleRewards(run));
        CheckForNewBestTime(run);
    }
    runFinishInfo = run;
    OnFinishRunCompleted(run);
}

// The finish reward is paid for each run that gets here, the star reward just for stars beyond
// those held at the start, and the record reward when the run is a new record.
LevelRewards Economy::HandleRewards(const RunFinishInfo& run) {
    const LevelRewards rewards{.finish = EconomySettings::levelFinishReward,
                               .star = RewardForStars(run.GetNumberOfStarsAtRunStart(),
                                                      run.levelSettings.GetStarsCountForTime(run.time)),
                               .record = run.IsNewRecord() ? EconomySettings::levelNewRecordReward : 0};
    AddCoins(rewards.finish + rewards.star + rewards.record);
    return rewards;
}

void Economy::CheckForNewBestTime(const RunFinishInfo& run) {
    const LevelSettings& level = run.levelSettings;
    userInventory.SetBestTime(level.levelID, level.levelVersion, run.time,
                              level.GetStarsCountForTime(run.time));
}

int Economy::GetGameTime() const {
    return runTimer->GetTime();
}

const LevelSettings* Economy::GetLevelSettings(int levelID) const {
    return EconomySettings::GetLevelSettings(levelID);
}

const std::map<int, LevelSettings>& Economy::GetAllLevelSettings() const {
    return EconomySettings::GetAllLevelSettings();
}

bool Economy::HasPurchasedRemoveAds() const {
    TamselUtilsTools::MyDebug("判断有无购买去广告----");
    return userInventory.GetAdsRemoved();
}

void Economy::AddCoins(int amount) {
    // Listeners are not told when there is nothing to add.
    if (amount <= 0) return;
    userInventory.AddCoins(amount);
    OnCoinsUpdated.Raise(GetCoins());
}

bool Economy::BuySphere(int sphereIndex) {
    const int tier = TierOf(sphereIndex);
    if (userInventory.HasSphere(tier)) return false;
    // The snapshot must be taken before the coins are spent, because `StorePurchase` goes back to
    // it if the flush fails. The events wait until the purchase is stored.
    const std::string before = userInventory.ToSecuredJson();
    if (!userInventory.SpendCoins(GetSphereCost(sphereIndex))) return false;
    userInventory.AddSphere(tier);
    if (!StorePurchase(before)) return false;
    OnCoinsUpdated.Raise(GetCoins());
    OnSphereAquired.Raise(tier);
    return true;
}

bool Economy::BuyLevel(int levelID) {
    const LevelSettings* const settings = GetLevelSettings(levelID);
    // Refuses a level that has no settings or is already owned, before any coins are touched.
    if (!settings || GetUserLevelData(levelID)) return false;
    const std::string before = userInventory.ToSecuredJson();
    if (!userInventory.SpendCoins(EconomySettings::GetLevelCost(levelID))) return false;
    userInventory.AddLevel(settings->levelID, settings->levelVersion);
    if (!StorePurchase(before)) return false;
    OnCoinsUpdated.Raise(GetCoins());
    return true;
}

// The windows report the purchase at once, so it must outlive a kill. Were it shown after a failed flush, the
// next start would find the item locked and its price back.
bool Economy::StorePurchase(const std::string& before) {
    userInventory.Save();
    if (UserPrefs::Save()) return true;
    // The whole inventory is replaced, so the coins and the item go back together.
    userInventory = UserInventory::CreateInstance(before, true);
    Save();
    return false;
}

LevelDetails Economy::GetLevelDetails(int levelID) const {
    using enum LevelDetails::State;
    const LevelSettings* const settings = GetLevelSettings(levelID);
    const auto userData = GetUserLevelData(levelID);
    const int tier = EconomyConfig::GetSphereTierNeededForLevel(levelID);
    const LevelDetails::State unowned = GetHighestUserSphereTier() < tier ? locked : availableForBuy;
    // Ownership is tested first, so a level that is owned can be played whatever the sphere tier.
    // For one that is not, a needed tier of 3 means locked with a highest tier of 2 and for sale
    // with 3.
    return {.state = userData ? availableForPlay : unowned,
            .settings = settings ? *settings : LevelSettings(),
            .userData = userData,
            .rewards = {EconomySettings::levelFinishReward, EconomySettings::levelStarReward,
                        EconomySettings::levelNewRecordReward},
            .price = EconomySettings::GetLevelCost(levelID),
            .arena = EconomyConfig::GetArenaIndexForLevel(levelID) + 1,
            .sphereTier = tier};
}

// Null means that the player does not own the level; `StartSession`, `BuyLevel` and
// `GetLevelDetails` rely on this.
std::shared_ptr<const UserLevelData> Economy::GetUserLevelData(int levelID) const {
    return userInventory.levelData.Find(levelID);
}

MissionTypes Economy::GetMissionForLevel(int levelID) const {
    const auto level = GetUserLevelData(levelID);
    if (!level) return MissionTypes::NoMission;
    // A best time of 0 stands for a level not finished yet. After that the mission is to gain
    // stars, and once all are held, to beat the record.
    if (level->GetBestTime() == 0) return MissionTypes::Finish;
    return level->GetStars() == EconomyConfig::starsCount ? MissionTypes::Record : MissionTypes::Star;
}

void Economy::SetPlayerName(std::string playerName) {
    userInventory.SetPlayerName(std::move(playerName));
    Save();
}

// The result refers to a member that the next call fills again, so copy it to keep it. Index 2
// gives tier 3, and an index outside the tables makes `at` throw.
const DuravOdadidData& Economy::GetCurrentUserSphere() {
    const int index = GetSelectedSphereIndex();
    userDuravOdadidData.Init(index + 1, index, EconomyConfig::sphereProgressionTopSpeed.at(index),
                             EconomyConfig::sphereProgressionHandling.at(index));
    return userDuravOdadidData;
}

bool Economy::SetSelectedSphereIndex(int sphereIndex) {
    return userInventory.SelectSphere(TierOf(sphereIndex));
}

// Every call refills the same member, so a reference kept from an earlier call shows the new
// state.
const IEconomy::SpheresAvailability& Economy::GetUserSpheresAvailability() {
    for (int index = 0; index < EconomyConfig::sphereTiersCount; ++index) {
        userSpheresAvailability[index] = userInventory.HasSphere(TierOf(index));
    }
    return userSpheresAvailability;
}

int Economy::GetSphereCost(int sphereIndex) const {
    return EconomySettings::GetSphereCost(TierOf(sphereIndex));
}

bool Economy::BuyIAPProduct(IAPProductType product) {
    using enum IAPProductType;
    // While saving is off a product is refused, before anything is granted.
    if (!allowSave) return false;
    if (product >= CoinsPack1 && product <= CoinsPack4) {
        // The subtraction turns the product into an index from 0 and relies on the packs standing
        // in one unbroken row in the enum.
        return BuyCoinsPack(static_cast<int>(product) - static_cast<int>(CoinsPack1));
    }
    if (product != RemoveAds) return false;
    BuyRemoveAds();
    OnRemoveAdsBought.Raise();
    Log::Info("去广告成功，调用我们自己的去广告保存数据接口了");
    return UserPrefs::Save();
}

void Economy::BuyRemoveAds() {
    userInventory.AddRemoveAds();
    Save();
}

bool Economy::BuyCoinsPack(int packIndex) {
    // The balance is noted so that a rollback takes back just what was really added: if it went
    // from 100 to 600, 500 are spent again.
    const int before = GetCoins();
    userInventory.AddCoins(EconomySettings::GetCoinsForPack(packIndex));
    Save();
    if (!UserPrefs::Save()) {
        // The store will deliver the pack again, and it must not count twice.
        userInventory.SpendCoins(GetCoins() - before);
        Save();
        return false;
    }
    // Raised after the flush, so listeners do not see coins that are then taken back.
    OnCoinsUpdated.Raise(GetCoins());
    return true;
}

}  // namespace Brimo
