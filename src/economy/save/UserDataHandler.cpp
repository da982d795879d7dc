#include "economy/save/UserDataHandler.h"

#include "economy/EconomySettings.h"
#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendCredentials.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/UserInventory.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Preferences.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo::UserDataHandler {
namespace {

const StaticReset reset(corruptedDataFound, corruptedInventoryFound);

/// Set while the server's copy of a discarded inventory waits to be offered.
constexpr const char* ppKeyAwaitingServerCopy = "UserInventoryDiscarded";

/// What the start-up check finds wrong with the queued files. A lost or damaged file costs only its own
/// upload.
enum class QueueHealth { Whole, UploadLost, FileDamaged };

struct QueueInspection {
    QueueHealth health = QueueHealth::Whole;
    /// What is wrong, and with which file.
    std::string finding;
};

QueueInspection InspectQueue() {
    BackendProgressQueue queue;
    queue.Load();
    QueueInspection inspection;
    for (const int number : queue.ToArray()) {
        BackendProgressManager::QueuedFile file = BackendProgressManager::ReadQueuedFileAtStart(number);
        if (file.progress || inspection.health == QueueHealth::FileDamaged) continue;
        inspection = {file.isDamaged ? QueueHealth::FileDamaged : QueueHealth::UploadLost,
                      std::move(file.fault)};
    }
    return inspection;
}

/// One copy of the preferences: the file as it stands, or as it was one save before.
struct Copy {
    const char* name;
    bool (*has)(const std::string& key);
    std::optional<std::string> (*text)(const std::string& key);
};

/// An entry of a type that the store does not hold is there, and damaged.
bool IsThere(const std::string& key) {
    return Preferences::HasKey(key) || Preferences::IsUnreadable(key);
}

constexpr Copy currentCopy{"preferences.json", IsThere, Preferences::FindString};
constexpr Copy previousCopy{"preferences.json.previous", Preferences::HasPreviousKey,
                            Preferences::GetPreviousString};

enum class PartState { Absent, Damaged, Intact };

/// A part of the stored progress, whose entries are taken together from one copy. The first entry says
/// whether the copy holds the part at all.
struct Part {
    const char* name;
    std::vector<const char*> keys;
    bool (*isWhole)(const Copy& copy);
    /// Whether something newer than the previous file's part is at hand, so that it must not be taken.
    bool (*isPreviousOutdated)() = nullptr;
};

bool IsWholeInventory(const Copy& copy) {
    const std::optional<std::string> text = copy.text(UserInventory::ppKey);
    return text && UserInventory::IsWholeText(*text);
}

/// The index, and the uploads that wait to join it when there are any.
bool IsWholeIndex(const Copy& copy) {
    const std::optional<std::string> text = copy.text(BackendProgressQueue::ppKey);
    const std::optional<std::string> pending = copy.text(BackendProgressManager::ppKeyPending);
    const bool isPendingWhole = !copy.has(BackendProgressManager::ppKeyPending) ||
                                (pending && BackendProgressManager::IsWholePending(*pending));
    return text && BackendProgressQueue::FromSecuredText(*text) && isPendingWhole;
}

/// An install id, and each other id or name that is there, as the server gives them.
bool AreWholeIds(const Copy& copy) {
    const std::optional<std::string> installID = copy.text(BackendCredentials::ppKeyInstallID);
    if (!installID || installID->empty()) return false;
    for (const char* key : {BackendCredentials::ppKeyInstallID, BackendCredentials::ppKeyGUID,
                            BackendCredentials::ppKeyRemoteInstallID}) {
        const std::optional<std::string> id = copy.text(key);
        if (copy.has(key) && (!id || !BackendCredentials::IsAccountId(*id))) return false;
    }
    return !copy.has(BackendCredentials::ppKeyPlayerName) || copy.text(BackendCredentials::ppKeyPlayerName);
}

/// The player has given the previous inventory up for the server's since, or a waiting upload holds a later
/// one.
bool IsPreviousInventoryOutdated() {
    const char* const superseded = BackendProgressManager::ppKeySuperseded;
    if (UserPrefs::GetInt(superseded) > Preferences::GetPreviousInt(superseded)) return true;
    const std::optional<std::string> newest = BackendProgressManager::NewestWaitingInventory();
    const UserInventory previous = UserInventory::CreateInstance(
        Preferences::GetPreviousString(UserInventory::ppKey).value_or(""), true);
    return newest && UserInventory::CreateInstance(*newest, true).modified > previous.modified;
}

/// In this order, since an inventory is judged against the uploads that the index counts.
const Part parts[]{
    {"upload index",
     {BackendProgressQueue::ppKey, BackendProgressManager::ppKeyPending,
      BackendProgressManager::ppKeySuperseded},
     IsWholeIndex},
    {"account ids",
     {BackendCredentials::ppKeyInstallID, BackendCredentials::ppKeyGUID,
      BackendCredentials::ppKeyRemoteInstallID, BackendCredentials::ppKeyPlayerName},
     AreWholeIds},
    {"inventory", {UserInventory::ppKey}, IsWholeInventory, IsPreviousInventoryOutdated},
};

PartState Judge(const Part& part, const Copy& copy) {
    if (!copy.has(part.keys.front())) return PartState::Absent;
    return part.isWhole(copy) ? PartState::Intact : PartState::Damaged;
}

/// What the start found of each part, once each has been taken from the newest copy that holds it whole.
struct Recovery {
    /// Some part came from an older copy, or from none: the server may hold what was lost.
    bool isRecovered = false;
    bool isIndexLost = false;
    bool areIdsLost = false;
};

/// Takes each part that the file lacks, or holds damaged, from the previous file when that holds it whole.
Recovery RecoverParts() {
    Recovery recovery{.isRecovered = Preferences::WentOnFromPrevious() || Preferences::WasLost()};
    for (const Part& part : parts) {
        const PartState current = Judge(part, currentCopy);
        if (current == PartState::Intact) continue;
        const bool isLost = Judge(part, previousCopy) != PartState::Intact ||
                            (part.isPreviousOutdated && part.isPreviousOutdated());
        if (!isLost) {
            for (const char* key : part.keys) Preferences::RestoreFromPrevious(key);
            Preferences::DistrustFile();
            Log::Warning("The {} is {} in {}, and is taken from {}", part.name,
                         current == PartState::Absent ? "missing" : "damaged", currentCopy.name,
                         previousCopy.name);
        }
        const bool isSomethingLost = isLost && (current == PartState::Damaged || Preferences::WasLost());
        recovery.isRecovered |= !isLost || isSomethingLost;
        if (&part == &parts[0]) recovery.isIndexLost = isLost;
        if (&part == &parts[1]) recovery.areIdsLost = isSomethingLost;
    }
    return recovery;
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

void AwaitServerCopy() {
    UserPrefs::SetBool(ppKeyAwaitingServerCopy, true);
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

/// Whether the newest waiting upload's inventory was saved after the stored one, as when no index says which
/// uploads the stored one counts.
bool IsNewestUploadNewer() {
    const std::optional<std::string> newest = BackendProgressManager::NewestWaitingInventory();
    return newest &&
           UserInventory::CreateInstance(*newest, true).modified > UserInventory::CreateInstance().modified;
}

}  // namespace

void CheckUserData() {
    const Recovery recovery = RecoverParts();
    // With no whole index anywhere, the files themselves say what waits; none is ever dropped for the index.
    const bool isRestoredFromQueue = recovery.isIndexLost && BackendProgressManager::IndexFiles();
    if (isRestoredFromQueue)
        Log::Warning("No copy of the upload index is whole, and the queue is counted anew");
    // Each holds its run's finish and the inventory as of then, which the stored one is older than.
    const std::optional<int> firstUncounted = BackendProgressManager::CountUncountedFiles();
    const QueueInspection queue = InspectQueue();
    const bool hasInventory = UserPrefs::HasKey(UserInventory::ppKey);
    const bool isInventoryValid = IsValidInventory();
    // Read here, where the newest upload's inventory is wanted, so that one that cannot be read stops the
    // start before anything is changed for it.
    const bool hasWaitingInventory =
        (!isInventoryValid || !hasInventory) && BackendProgressManager::NewestWaitingInventory().has_value();
    // A missing inventory gives way to the newest upload's too: only a folder with nothing of a player makes
    // a new one.
    corruptedInventoryFound =
        !isInventoryValid || (!hasInventory && (isRestoredFromQueue || hasWaitingInventory));
    corruptedDataFound =
        corruptedInventoryFound || recovery.isRecovered || queue.health == QueueHealth::FileDamaged;
    // A file that cannot be sent is dropped by the manager when its turn comes, with a word in the log.
    if (recovery.isRecovered || corruptedInventoryFound) AwaitServerCopy();
    if (recovery.areIdsLost) Log::Warning("No copy of the account ids is whole: the server gives new ones");
    if (corruptedInventoryFound) {
        Log::Warning("The stored inventory \"{}\" is damaged, and is set aside", UserInventory::ppKey);
        UserPrefs::Save();
        return;
    }

    const bool isUploadNewer = (firstUncounted && TakeNewestWaitingInventory(*firstUncounted)) ||
                               (isRestoredFromQueue && IsNewestUploadNewer() && TakeNewestWaitingInventory());
    if (isUploadNewer) Log::Info("The inventory of the newest waiting upload takes the stored one's place");
    const bool converted = ConvertUserInventory(GetInventoryVersion());
    const bool levels = CheckLevelVersion();
    const bool stars = CheckStars();
    if (firstUncounted || converted || levels || stars || recovery.isRecovered) UserPrefs::Save();
}

bool IsValidInventory() {
    return !UserPrefs::IsUnreadable(UserInventory::ppKey) && !UserInventory::CreateInstance().corrupted;
}

bool IsValidProgression() {
    return InspectQueue().health == QueueHealth::Whole && IsWholeIndex(currentCopy);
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
    AwaitServerCopy();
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
