#include "economy/save/UserDataHandler.h"

#include "economy/EconomySettings.h"
#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/Crypto.h"
#include "economy/save/UserInventory.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"
#include "foundation/SharedData.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo::UserDataHandler {
namespace {

const StaticReset reset(corruptedDataFound, corruptedInventoryFound);

/// Set while the server's copy of a discarded inventory waits to be offered.
constexpr const char* ppKeyAwaitingServerCopy = "UserInventoryDiscarded";

enum class QueueHealth { Whole, UploadLost, Damaged };

struct QueueInspection {
    QueueHealth health = QueueHealth::Whole;
    /// What is wrong, and with which file.
    std::string finding;
};

QueueInspection InspectQueue() {
    BackendProgressQueue queue;
    queue.Load();
    if (!queue.isValid)
        return {QueueHealth::Damaged, fmt::format("the index \"{}\" is damaged", queue.ppKey)};
    for (const int number : queue.ToArray()) {
        const std::filesystem::path file = BackendProgressManager::filePath() / std::to_string(number);
        const std::optional<std::string> text = BackendProgressManager::LoadQueuedFile(number);
        if (!text)
            return {QueueHealth::UploadLost,
                    fmt::format("{} cannot be read: {}", file.string(), Files::LastError())};
        if (!Crypto::ConvertFromSecuredText(*text))
            return {QueueHealth::Damaged, fmt::format("{} fails its digest", file.string())};
        // It could never be sent, and would hold up those behind it for good.
        if (!BackendProgressManager::ParseQueuedFile(*text))
            return {QueueHealth::UploadLost, fmt::format("{} holds no upload", file.string())};
    }
    return {};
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

}  // namespace

void CheckUserData() {
    const QueueInspection queue = InspectQueue();
    corruptedInventoryFound = !IsValidInventory();
    corruptedDataFound = corruptedInventoryFound || queue.health == QueueHealth::Damaged;
    // A lost or damaged upload says nothing against the inventory, and costs only the queue.
    if (queue.health != QueueHealth::Whole) {
        Log::Warning("The queued uploads are dropped, never to be sent: {}", queue.finding);
        BackendProgressManager::ClearProgressQueue();
    }
    if (corruptedInventoryFound) return;

    const bool converted = ConvertUserInventory(GetInventoryVersion());
    const bool levels = CheckLevelVersion();
    const bool stars = CheckStars();
    if (converted || levels || stars) UserPrefs::Save();
}

bool IsValidInventory() {
    return !UserInventory::CreateInstance().corrupted;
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
    UserInventory::BackUpStored();
    UserPrefs::DeleteKey(UserInventory::ppKey);
    UserPrefs::SetBool(ppKeyAwaitingServerCopy, true);
}

bool IsAwaitingServerCopy() {
    return UserPrefs::GetBool(ppKeyAwaitingServerCopy);
}

void KeepDeviceProgress() {
    UserPrefs::DeleteKey(ppKeyAwaitingServerCopy);
}

void CheckServerInventory(UserInventory& serverInventory) {
    serverInventory.DropLevelsNotInGame();
    RepairFinishedLevels(serverInventory, ResetOtherVersion);
    RepairFinishedLevels(serverInventory, MarkWrongStars);
}

void TakeServerProgress(SharedData& shared, LoginConflictType conflictType, const std::string& guid,
                        UserInventory& serverInventory) {
    CheckServerInventory(serverInventory);
    // A damaged copy stands for a new player's inventory, which is no reason to lose ours for good.
    if (serverInventory.corrupted) {
        shared.economy->Save();
        UserInventory::BackUpStored();
    }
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
