#pragma once

#include <filesystem>

#include "economy/backend/BackendProgressQueue.h"
#include "economy/backend/BackendRecords.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

class Backend;

/// Keeps new best runs as files and uploads them in order, one at a time, until the server confirms each.
///
/// A file is written before the index on the disk counts it, and deleted only after the index has let go of
/// it, so a kill at any instant leaves a queue that passes the start-up check.
class BackendProgressManager : public Component {
public:
    /// The queue is looked at once in this many frames.
    static constexpr int frameRate = 10;
    /// Seconds until an unconfirmed upload is sent again.
    static constexpr double retryInterval = 30.0;

    /// The queue's folder.
    static std::filesystem::path filePath();
    /// A queued file's secured text.
    static std::optional<std::string> LoadQueuedFile(int number);
    /// Nothing when the text fails its digest or holds no upload.
    static std::optional<BackendProgress> ParseQueuedFile(std::string_view text);
    /// Deletes the index, flushes the preferences and empties the folder. A live manager is not told.
    static void ClearProgressQueue();

    void Init(Backend& backend);
    void SetQueueProcessingEnabled(bool state) { isQueueProcessingEnabled = initialized && state; }
    int GetProgressQueueLength() const { return progressQueue.GetLength(); }
    /// Flushes the preferences too, so that an inventory saved just before reaches the disk in the same write
    /// as the index that counts its upload. False when nothing was queued; `LastFailure` then says why.
    bool AddProgress(const BackendProgress& progress);
    const std::string& LastFailure() const { return lastFailure; }
    /// Sends the inventory, unless uploads are waiting (they carry their own), a conflict is known, or the
    /// server's copy of a discarded inventory has yet to be offered.
    void SaveInventory(std::string inventoryAsJson);

    /// The stored progress is being replaced: from now on nothing is queued, sent or confirmed.
    void StopUntilReload() { initialized = isQueueProcessingEnabled = false; }
    /// The waiting files will go out with the stored inventory in place of their own.
    void SupersedeQueuedInventories() const;

private:
    void OnLateUpdate() override;
    /// Nothing may go to the server while it holds progress that the player has not chosen against.
    bool IsHeldBack() const;
    void ProcessNextItem();
    void OnSaveProgressResponse(const std::optional<ResponseContentSaveProgressData>& response);

    bool initialized = false;
    bool isQueueProcessingEnabled = false;
    bool processingQueueItem = false;
    double processingStartedAt = 0.0;
    /// The frame that added the latest item, which has done enough.
    int skipFrame = -1;
    Ref<Backend> backend;
    BackendProgressQueue progressQueue;
    std::string lastFailure;
};

}  // namespace Brimo
