#include "economy/backend/BackendProgressManager.h"

#include "economy/backend/Backend.h"
#include "economy/save/Crypto.h"
#include "economy/save/UserDataHandler.h"
#include "economy/save/UserInventory.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo {
namespace {

/// The number of the last file whose inventory the player has given up for the server's.
constexpr const char* ppKeySuperseded = "ProgressQueueSuperseded";

}  // namespace

std::filesystem::path BackendProgressManager::filePath() {
    return Application::DataFolder() / "Progress";
}

std::optional<std::string> BackendProgressManager::LoadQueuedFile(int number) {
    return FileHandler::LoadFile(filePath(), std::to_string(number));
}

std::optional<BackendProgress> BackendProgressManager::ParseQueuedFile(std::string_view text) {
    const std::optional<std::string> json = Crypto::ConvertFromSecuredText(text);
    try {
        return json ? std::optional(Json::FromText<BackendProgress>(*json)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void BackendProgressManager::ClearProgressQueue() {
    UserPrefs::DeleteKey(BackendProgressQueue::ppKey);
    UserPrefs::DeleteKey(ppKeySuperseded);
    if (UserPrefs::Save()) FileHandler::ClearFolder(filePath());
}

void BackendProgressManager::Init(Backend& client) {
    backend = client;
    progressQueue = {};
    progressQueue.Load();
    initialized = true;
}

bool BackendProgressManager::AddProgress(const BackendProgress& progress) {
    if (!initialized) {
        lastFailure = "nothing is queued until the game reloads";
        return false;
    }
    const std::string text = Crypto::ConvertToSecuredText(Json::ToText(progress));
    const std::string name = std::to_string(progressQueue.GetNextToEnqueue());
    const std::string file = (filePath() / name).string();
    const bool isWritten = FileHandler::SaveFile(filePath(), name, text);
    if (isWritten) {
        progressQueue.EnqueueOne();
        progressQueue.Save();
        skipFrame = Time::FrameCount();
    } else {
        const std::string reason = Files::LastError();
        lastFailure = fmt::format("could not save {}: {}", file, reason);
        Log::Error("Could not save {}: {}", file, reason);
    }
    // Even without its upload, the run is in the inventory that waits to be flushed.
    UserPrefs::Save();
    return isWritten;
}

void BackendProgressManager::SaveInventory(std::string inventoryAsJson) {
    if (initialized && progressQueue.IsEmpty() && !IsHeldBack()) {
        backend->SaveInventory(std::move(inventoryAsJson));
    }
}

void BackendProgressManager::SupersedeQueuedInventories() const {
    UserPrefs::SetInt(ppKeySuperseded, progressQueue.GetNextToEnqueue() - 1);
}

void BackendProgressManager::OnLateUpdate() {
    const int frame = Time::FrameCount();
    if (!isQueueProcessingEnabled || progressQueue.IsEmpty() || frame % frameRate != 0 || frame == skipFrame)
        return;
    if (processingQueueItem && Time::UnscaledNow() - processingStartedAt <= retryInterval) return;
    if (!IsHeldBack()) ProcessNextItem();
}

bool BackendProgressManager::IsHeldBack() const {
    return backend->HaveUserConflict() || UserDataHandler::IsAwaitingServerCopy();
}

void BackendProgressManager::ProcessNextItem() {
    const int number = progressQueue.GetNextToDequeue();
    std::optional<BackendProgress> progress = ParseQueuedFile(LoadQueuedFile(number).value_or(""));
    if (!progress) return;
    if (number <= UserPrefs::GetInt(ppKeySuperseded)) {
        progress->userInventory = UserPrefs::GetString(UserInventory::ppKey);
    }
    processingQueueItem = true;
    processingStartedAt = Time::UnscaledNow();
    backend->SaveProgress(*progress, {this, &BackendProgressManager::OnSaveProgressResponse});
}

void BackendProgressManager::OnSaveProgressResponse(
    const std::optional<ResponseContentSaveProgressData>& response) {
    if (!initialized || !response || !response->Success || backend->HaveUserConflict()) return;
    processingQueueItem = false;
    progressQueue.DequeueOne();
    progressQueue.Save();
    if (!UserPrefs::Save()) return;
    // Going down also sweeps up the files that a kill or a failed flush left behind.
    int number = progressQueue.lastProcessedFile;
    while (FileHandler::DeleteFile(filePath(), std::to_string(number))) --number;
}

}  // namespace Brimo
