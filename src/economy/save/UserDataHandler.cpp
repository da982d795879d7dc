#include "economy/save/UserDataHandler.h"

#include "economy/EconomySettings.h"
#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/UserInventory.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo::UserDataHandler {
namespace {

const StaticReset reset(corruptedDataFound, corruptedInventoryFound);

/// Set while the server's copy of a discarded inventory waits to be offered.
constexpr const char* ppKeyAwaitingServerCopy = "UserInventoryDiscarded";

/// The worst that the start-up check finds. A lost or damaged file costs only its own upload, whereas without
/// a whole index nothing says which files wait.
enum class QueueHealth { Whole, UploadLost, FileDamaged, IndexDamaged, IndexLost };

struct QueueInspection {
    QueueHealth health = QueueHealth::Whole;
    /// What is wrong, and with which file.
    std::string finding;
};

QueueInspection InspectQueue() {
    BackendProgressQueue queue;
    queue.Load();
    if (!queue.isValid || UserPrefs::IsUnreadable(queue.ppKey))
        return {QueueHealth::IndexDamaged, fmt::format("the index \"{}\" is damaged", queue.ppKey)};
    if (!UserPrefs::HasKey(queue.ppKey)) {
        const int count = BackendProgressManager::CountFiles();
        if (count == 0) return {};
        return {QueueHealth::IndexLost,
                fmt::format("the index \"{}\" is missing, and {} has {} files", queue.ppKey,
                            BackendProgressManager::filePath().string(), count)};
    }
    QueueInspection inspection;
    for (const int number : queue.ToArray()) {
        BackendProgressManager::QueuedFile file = BackendProgressManager::ReadQueuedFile(number);
        if (file.progress || inspection.health == QueueHealth::FileDamaged) continue;
        inspection = {file.isDamaged ? QueueHealth::FileDamaged : QueueHealth::UploadLost,
                      std::move(file.fault)};
    }
    return inspection;
}

/// Applies `repair` to each finished level that this game has. It answers whether it changed anything.
template <class Repair>
bool RepairFinishedLevels(UserInventory& inventory, Repair repair) {
    bool hasChanged = false;
    for (const UserLevelData& level : inventory.levelData) {
        const LevelSettings* const settings = EconomySettings::GetLevelSettings(level.levelID);
        if (settings && level.bestTime > 0) hasChanged |= repair(inventory, level, *settings);
    }
    return hasChanged;
}

/// The same on the stored inventory, which it saves if it changed.
template <class Repair>
bool RepairStoredLevels(Repair repair) {
    UserInventory inventory = UserInventory::CreateInstance();
    const bool hasChanged = RepairFinishedLevels(inventory, repair);
    if (hasChanged) inventory.Save();
    return hasChanged;
}

bool ResetOtherVersion(UserInventory& inventory, const UserLevelData& level, const LevelSettings& settings) {
    if (level.levelVersion == settings.levelVersion) return false;
    inventory.ResetLevelVersion(level.levelID);
    return true;
}

bool MarkWrongStars(UserInventory& inventory, const UserLevelData& level, const LevelSettings& settings) {
    if (level.levelVersion <= 0 || !level.IsValidStars()) return false;
    if (level.stars == settings.GetStarsCountForTime(level.bestTime)) return false;
    inventory.MarkStarsAsInvalid(level.levelID);
    return true;
}

/// Keeps the stored inventory as a backup, and puts the newest waiting upload's from number `first` on in its
/// place. False when no such upload carries one.
bool TakeNewestWaitingInventory(int first = 0) {
    const std::optional<std::string> newest = BackendProgressManager::NewestWaitingInventory(first);
    if (!newest) return false;
    UserInventory::BackUpStored();
    UserPrefs::SetString(UserInventory::ppKey, *newest);
    return true;
}

}  // namespace

void CheckUserData() {
    // Each holds its run's finish and the inventory as of then, which the stored one is older than.
    const std::optional<int> firstUncounted = BackendProgressManager::CountUncountedFiles();
    const QueueInspection queue = InspectQueue();
    // Without the preferences, the queued uploads are the newest progress there is, and keep the player's.
    const bool isRestoredFromQueue = queue.health == QueueHealth::IndexLost && UserPrefs::WasLost() &&
                                     BackendProgressManager::IndexFiles();
    corruptedInventoryFound = isRestoredFromQueue || !IsValidInventory();
    corruptedDataFound = corruptedInventoryFound || queue.health == QueueHealth::FileDamaged ||
                         queue.health == QueueHealth::IndexDamaged;
    // A file that cannot be sent is dropped by the manager when its turn comes, with a word in the log.
    if (isRestoredFromQueue) {
        Log::Warning("The preferences are lost, and the queue is counted anew from its files: {}",
                     queue.finding);
    } else if (queue.health == QueueHealth::IndexDamaged || queue.health == QueueHealth::IndexLost) {
        Log::Warning("The queued uploads are dropped, never to be sent: {}", queue.finding);
    }
    // The uploads that wait to join the queue take their numbers from a damaged index, so they go with it; a
    // missing index that the preferences still held a place for leaves only strays in the folder.
    if (queue.health == QueueHealth::IndexDamaged) BackendProgressManager::ClearProgressQueue();
    if (queue.health == QueueHealth::IndexLost && !isRestoredFromQueue)
        FileHandler::ClearFolder(BackendProgressManager::filePath());
    if (corruptedInventoryFound) {
        Log::Warning("The stored inventory \"{}\" is damaged, and is set aside", UserInventory::ppKey);
        if (firstUncounted || isRestoredFromQueue) UserPrefs::Save();
        return;
    }

    if (firstUncounted && TakeNewestWaitingInventory(*firstUncounted))
        Log::Info("The inventory of the newest waiting upload takes the stored one's place");
    const bool converted = ConvertUserInventory(GetInventoryVersion());
    const bool levels = CheckLevelVersion();
    const bool stars = CheckStars();
    if (firstUncounted || converted || levels || stars) UserPrefs::Save();
}

bool IsValidInventory() {
    return !UserPrefs::IsUnreadable(UserInventory::ppKey) && !UserInventory::CreateInstance().corrupted;
}

bool IsValidProgression() {
    return InspectQueue().health == QueueHealth::Whole;
}

int GetInventoryVersion() {
    return UserInventory::GetStoredVersion();
}

bool ConvertUserInventory(int currentInventoryVersion) {
    if (currentInventoryVersion <= 0 || currentInventoryVersion >= UserInventory::classVersion) return false;
    UserInventory::CreateInstance().Save();
    return true;
}

bool CheckLevelVersion() {
    return RepairStoredLevels(ResetOtherVersion);
}

bool CheckStars() {
    return RepairStoredLevels(MarkWrongStars);
}

void DiscardInventory() {
    // Each upload carries the whole inventory as of its run's finish.
    if (TakeNewestWaitingInventory()) {
        Log::Info("The inventory of the newest waiting upload takes the damaged one's place");
    } else {
        UserInventory::BackUpStored();
        UserPrefs::DeleteKey(UserInventory::ppKey);
    }
    UserPrefs::SetBool(ppKeyAwaitingServerCopy, true);
}

bool IsAwaitingServerCopy() {
    return UserPrefs::GetBool(ppKeyAwaitingServerCopy);
}

void KeepDeviceProgress() {
    UserPrefs::DeleteKey(ppKeyAwaitingServerCopy);
}

void CheckServerInventory(UserInventory& serverInventory) {
    serverInventory.SetPlayerName(GameCommon::FitPlayerName(serverInventory.PlayerName()));
    serverInventory.DropLevelsNotInGame();
    RepairFinishedLevels(serverInventory, ResetOtherVersion);
    RepairFinishedLevels(serverInventory, MarkWrongStars);
}

void TakeServerProgress(SharedData& shared, LoginConflictType conflictType, const std::string& guid,
                        UserInventory& serverInventory) {
    CheckServerInventory(serverInventory);
    // Whatever the copy holds, even nothing or a damaged text that stands for a new player's inventory, the
    // progress that it replaces stays at hand.
    shared.economy->Save();
    UserInventory::BackUpStored();
    shared.economy->allowSave = false;
    serverInventory.Save();
    if (conflictType != LoginConflictType::Update) shared.backend->SetGUID(guid);

    shared.progressManager->StopUntilReload();
    if (conflictType == LoginConflictType::UserChange) {
        BackendProgressManager::ClearProgressQueue();
    } else {
        shared.progressManager->SupersedeQueuedInventories();
    }
    UserPrefs::DeleteKey(ppKeyAwaitingServerCopy);
    // Were the server told of a choice that a kill can still undo, the old progress would overwrite its own.
    // Without a conflict, as after a damaged inventory, the server has nothing to be told.
    if (UserPrefs::Save() && conflictType != LoginConflictType::None)
        shared.backend->SolveConflict(conflictType, false);
}

void ResetProgress(SharedData& shared) {
    if (shared.economy) shared.economy->allowSave = false;
    if (shared.progressManager) shared.progressManager->StopUntilReload();
    UserPrefs::DeleteAll();
    BackendProgressManager::ClearProgressQueue();
}

}  // namespace Brimo::UserDataHandler
