#pragma once

#include <filesystem>

#include "economy/backend/BackendOperation.h"
#include "economy/backend/BackendProgressQueue.h"
#include "economy/backend/BackendRecords.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

class Backend;

/// Keeps new best runs as files and uploads them in order, one at a time, until the server confirms each.
///
/// A file is written before the index on the disk counts it, and deleted only after the index has let go of
/// it, so a kill at any instant leaves a queue that passes the start-up check; a file that the index on the
/// disk does not yet count joins the queue at the next start. An upload whose file cannot be written waits in
/// the preferences, in the same write as the run's best, and goes from there. A file that is missing or
/// damaged, or an upload that the server refuses, costs only its own upload; one that cannot be read for a
/// moment is sent at the next try.
class BackendProgressManager : public Component {
public:
    /// The queue is looked at once in this many frames.
    static constexpr int frameRate = 10;
    /// Seconds until an unconfirmed upload is sent again.
    static constexpr double retryInterval = 30.0;
    /// Uploads that are still to join the queue, oldest first: the texts that their files will hold.
    static constexpr const char* ppKeyPending = "ProgressQueuePending";
    /// The number of the last file whose inventory the player has given up for the server's.
    static constexpr const char* ppKeySuperseded = "ProgressQueueSuperseded";

    /// A queued file's upload, or what is wrong with it.
    struct QueuedFile {
        std::optional<BackendProgress> progress;
        /// The secured text that it holds, when it could be read.
        std::optional<std::string> text;
        /// Which file, and why it cannot be sent.
        std::string fault;
        /// It is there, but fails its digest.
        bool isDamaged = false;
        /// It may be there and whole, but could not be read this time.
        bool isUnreadable = false;
    };

    /// The queue's folder.
    static std::filesystem::path filePath();
    /// Where a file that could never be read is put, beside the queue's folder, so that it holds back the
    /// rest no longer.
    static std::filesystem::path setAsidePath();
    /// Whether the uploads that wait to join the queue, as stored under `ppKeyPending`, can be read.
    static bool IsWholePending(const std::string& text);
    /// A queued file's secured text.
    static std::optional<std::string> LoadQueuedFile(int number);
    /// Nothing when the text fails its digest or holds no upload.
    static std::optional<BackendProgress> ParseQueuedFile(std::string_view text);
    static QueuedFile ReadQueuedFile(int number);
    /// The same, read again when it cannot be read, as the start does before it judges the progress.
    static QueuedFile ReadQueuedFileAtStart(int number);
    /// Empties the index, past every number in use, deletes the uploads that wait to join it, flushes the
    /// preferences and empties the folder. A live manager is not told.
    static void ClearProgressQueue();
    /// The inventory of the newest upload from number `first` on that waits, is whole, and carries an
    /// inventory that the player has not given up for the server's. Throws `std::runtime_error` when a newer
    /// one is there and cannot be read.
    static std::optional<std::string> NewestWaitingInventory(int first = 0);
    /// The numbers of the files in the folder, waiting or not, in no order. Nothing when it cannot be listed.
    static std::optional<std::vector<int>> FileNumbers();
    /// The numbered files in the folder, waiting or not.
    static int CountFiles();
    /// Counts the files that follow the stored index's last, up to the highest, which a finish wrote and
    /// whose count never reached the disk, as a kill or a failed write of the preferences leaves them. They
    /// are newer than anything else stored. It answers the number of the first, if there was any. Throws
    /// `std::runtime_error` for such a file that is there and cannot be read, since the start must not go
    /// on without the progress that it may hold.
    static std::optional<int> CountUncountedFiles();
    /// Stores a new index that counts the files from the lowest number on, as when no whole copy of the
    /// preferences holds the old one. False when there are none.
    static bool IndexFiles();

    void Init(Backend& backend);
    void SetQueueProcessingEnabled(bool state) { isQueueProcessingEnabled = initialized && state; }
    /// The uploads that wait, in the queue or to join it.
    int GetProgressQueueLength() const;
    /// Flushes the preferences too, so that an inventory saved just before reaches the disk in the same write
    /// as the upload. False when nothing was queued; `LastFailure` then says why.
    bool AddProgress(const BackendProgress& progress);
    const std::string& LastFailure() const { return lastFailure; }
    /// Sends the inventory, unless uploads are waiting (they carry their own), a conflict is known, or the
    /// server's copy of a discarded inventory has yet to be offered.
    void SaveInventory(std::string inventoryAsJson);

    /// The stored progress is being replaced: from now on nothing is queued, sent or confirmed.
    void StopUntilReload() { initialized = isQueueProcessingEnabled = false; }
    /// The waiting uploads will go out with the stored inventory in place of their own.
    void SupersedeQueuedInventories() const;

private:
    void OnLateUpdate() override;
    /// Nothing may go to the server while it holds progress that the player has not chosen against.
    bool IsHeldBack() const;
    void ProcessNextItem();
    void OnSaveProgressResponse(const std::optional<ResponseContentSaveProgressData>& response);
    void OnSaveProgressRefused(const BackendRefusal& refusal);
    /// The upload to send next: the queue's head, or else the oldest that waits in the preferences.
    QueuedFile ReadHead() const;
    /// Lets go of the upload at the head, sent or not.
    void DropHead();
    /// Counts a failed read of that file, and once it has failed often enough, moves it to `setAsidePath`.
    /// It answers whether the file was moved.
    bool IsSetAsideAfterTries(int number, const std::string& fault);
    /// Writes the text as the next file of the queue and counts it. False, with an error logged, when the
    /// file cannot be written.
    bool Enqueue(const std::string& text);
    /// As many of the pending uploads as can be written, in order. It answers whether any was.
    bool MovePendingIntoQueue();

    bool initialized = false;
    bool isQueueProcessingEnabled = false;
    bool processingQueueItem = false;
    double processingStartedAt = 0.0;
    /// The frame that added the latest item, which has done enough.
    int skipFrame = -1;
    /// The uploads that wait in the preferences to join the queue.
    int pendingCount = 0;
    /// The file at the head that could not be read, and how many times running.
    int unreadableNumber = -1;
    int unreadableTries = 0;
    /// What is in flight, for the log.
    std::string processingRun;
    Ref<Backend> backend;
    BackendProgressQueue progressQueue;
    std::string lastFailure;
};

}  // namespace Brimo
