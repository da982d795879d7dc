/*
 * Carries each new best run from the game to the server through numbered files, with the
 * preferences as a second waiting place when a file cannot be written. `AddProgress` secures the
 * upload and stores it, `OnLateUpdate` picks the oldest one at intervals and sends it through
 * `Backend`, and the reply either lets go of it or leaves it for another try. Numbers tie the
 * parts together: the index counts files by number, pending uploads take the numbers after them,
 * and the superseded mark compares against both. `Init` has to run first, since queueing and
 * sending depend on it.
 */
#include "economy/backend/BackendProgressManager.h"

#include <array>
#include <climits>

#include "economy/backend/Backend.h"
#include "economy/save/Crypto.h"
#include "economy/save/UserDataHandler.h"
#include "economy/save/UserInventory.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo {
namespace {

/// The number of the last file whose inventory the player has given up for the server's.
constexpr const char* ppKeySuperseded = "ProgressQueueSuperseded";

/// The HTTP statuses that turn an upload down for what it holds, so that it would be turned down again: the
/// game's server sends 400 and 413, and 422 means as much from any server. Any other refusal, such as a 404
/// from a wrong address, may pass another time.
constexpr std::array finalRefusals{400, 413, 422};
static_assert(std::ranges::count(finalRefusals, BackendConfig::accountRefusedStatus) == 0,
              "a refused account is no fault of the upload, which goes once the account is right");

// The name "files" is part of what is stored, so renaming it would lose uploads that already wait
// on a device.
struct PendingUploads {
    std::vector<std::string> files;

    void DescribeFields(Fields& fields) { fields("files", files); }
};

std::vector<std::string> LoadPending() {
    PendingUploads pending;
    UserPrefs::LoadRecord(BackendProgressManager::ppKeyPending, pending);
    return std::move(pending.files);
}

// An empty list removes the key instead of storing an empty record.
void StorePending(std::vector<std::string> files) {
    if (files.empty()) return UserPrefs::DeleteKey(BackendProgressManager::ppKeyPending);
    UserPrefs::SaveRecord(BackendProgressManager::ppKeyPending, PendingUploads{std::move(files)},
                          Json::Layout::Compact);
}

}  // namespace

std::filesystem::path BackendProgressManager::filePath() {
    return Application::DataFolder() / "Progress";
}

std::optional<std::string> BackendProgressManager::LoadQueuedFile(int number) {
    return FileHandler::LoadFile(filePath(), std::to_string(number));
}

// A failed digest and intact text that is not an upload both end as nothing; `ReadQueuedFile`
// tells them apart.
std::optional<BackendProgress> BackendProgressManager::ParseQueuedFile(std::string_view text) {
    const std::optional<std::string> json = Crypto::ConvertFromSecuredText(text);
    try {
        return json ? std::optional(Json::FromText<BackendProgress>(*json)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// The kind of failure decides the upload's fate in `ProcessNextItem`: an unreadable file is tried
// again, while a missing, damaged or meaningless one is dropped.
BackendProgressManager::QueuedFile BackendProgressManager::ReadQueuedFile(int number) {
    const std::filesystem::path path = filePath() / std::to_string(number);
    const std::string file = path.string();
    const std::optional<std::string> text = LoadQueuedFile(number);
    if (!text) {
        // The error is fetched before `IsMissing` looks at the disk again and could replace it.
        const std::string fault = fmt::format("{} cannot be read: {}", file, Files::LastError());
        return {.fault = fault, .isUnreadable = !Files::IsMissing(path)};
    }
    // The digest is checked on its own first, so that `isDamaged` is set for a broken file and not
    // for a whole one with other content.
    if (!Crypto::ConvertFromSecuredText(*text))
        return {.fault = fmt::format("{} fails its digest", file), .isDamaged = true};
    std::optional<BackendProgress> progress = ParseQueuedFile(*text);
    if (!progress) return {.fault = fmt::format("{} holds no upload", file)};
    return {.progress = std::move(progress)};
}

void BackendProgressManager::ClearProgressQueue() {
    UserPrefs::DeleteKey(BackendProgressQueue::ppKey);
    UserPrefs::DeleteKey(ppKeySuperseded);
    UserPrefs::DeleteKey(ppKeyPending);
    // The folder is emptied only once the preferences are on the disk. Otherwise a failed flush
    // would leave an index there that counts deleted files.
    if (UserPrefs::Save()) FileHandler::ClearFolder(filePath());
}

// Walks from the newest number down and answers with the first inventory that qualifies, so an
// older whole one is used when newer ones are damaged or given up.
std::optional<std::string> BackendProgressManager::NewestWaitingInventory(int first) {
    BackendProgressQueue queue;
    queue.Load();
    const int supersededUpTo = UserPrefs::GetInt(ppKeySuperseded);
    const auto isRestorable = [&](int number, const std::optional<BackendProgress>& progress) {
        if (!progress || number < first || number <= supersededUpTo) return false;
        const UserInventory inventory = UserInventory::CreateInstance(progress->userInventory, true);
        return !inventory.corrupted && !inventory.nonconvertible;
    };
    // The pending uploads are the newest, and take the numbers after the queue's.
    const std::vector<std::string> pending = LoadPending();
    // With 8 as the next number and two pending uploads, they stand for 8 and 9, and 9 is tried
    // first. If the superseded mark is 8, only 9 can qualify.
    for (int index = static_cast<int>(pending.size()) - 1; index >= 0; --index) {
        const std::optional<BackendProgress> progress = ParseQueuedFile(pending[index]);
        if (isRestorable(queue.GetNextToEnqueue() + index, progress)) return progress->userInventory;
    }
    for (int number = queue.GetNextToEnqueue() - 1; number > queue.lastProcessedFile; --number) {
        const std::optional<BackendProgress> progress = ReadQueuedFile(number).progress;
        if (isRestorable(number, progress)) return progress->userInventory;
    }
    return std::nullopt;
}

namespace {

/// The numbers of the queue's files, in no order.
std::vector<int> FileNumbers() {
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(BackendProgressManager::filePath(), error)) {
        const std::string name = entry.path().filename().string();
        // Names with anything but digits, such as "7.tmp", are not the queue's.
        if (name.empty() || !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) continue;
        // Digits that do not parse as an int still count as a file, with the highest number there
        // is.
        numbers.push_back(Strings::ParseInt(name).value_or(INT_MAX));
    }
    return numbers;
}

}  // namespace

int BackendProgressManager::CountFiles() {
    return static_cast<int>(FileNumbers().size());
}

// For files 5, 6 and 7 the new index starts with 4 as the last processed, and
// `CountUncountedFiles` then adds the three. The answer is also false when the lowest file does
// not parse, since nothing is counted then.
bool BackendProgressManager::IndexFiles() {
    const std::vector<int> numbers = FileNumbers();
    if (numbers.empty()) return false;
    BackendProgressQueue queue;
    queue.lastProcessedFile = std::ranges::min(numbers) - 1;
    queue.Save();
    return CountUncountedFiles().has_value();
}

// Extends the index over the files directly behind it and stops at the first number that cannot be
// loaded or parsed. If the index ends at 7 and files 8, 9 and 11 exist, 8 and 9 join and the
// answer is 8.
std::optional<int> BackendProgressManager::CountUncountedFiles() {
    BackendProgressQueue queue;
    queue.Load();
    // Without a readable index there is no last number to count from, and files of any age would
    // pass for new ones.
    if (!queue.isValid || !UserPrefs::HasKey(queue.ppKey) || UserPrefs::IsUnreadable(queue.ppKey))
        return std::nullopt;
    const int first = queue.GetNextToEnqueue();
    std::vector<std::string> pending = LoadPending();
    int count = 0;
    for (;; ++count) {
        const int number = queue.GetNextToEnqueue();
        const std::optional<std::string> text = LoadQueuedFile(number);
        if (!text || !ParseQueuedFile(*text)) break;
        Log::Warning("{} was written, but the index on the disk did not count it: it joins the queue",
                     (filePath() / std::to_string(number)).string());
        queue.EnqueueOne();
        // It was written from the oldest upload that waited in the preferences, and took its number.
        if (!pending.empty() && pending.front() == *text) pending.erase(pending.begin());
    }
    if (count == 0) return std::nullopt;
    // Index and pending list are changed together, so that an upload that now counts as a file is
    // not also sent from the preferences.
    queue.Save();
    StorePending(std::move(pending));
    return first;
}

// Rebuilds the live state from the preferences. `SetQueueProcessingEnabled` has no effect before
// this has run, because it also requires `initialized`.
void BackendProgressManager::Init(Backend& client) {
    backend = client;
    progressQueue = {};
    progressQueue.Load();
    // Stored from the first start on, so that a file beyond its count is known for one that a finish wrote.
    // Files without an index are what a clearing left, and the next start-up check sees to them.
    if (!UserPrefs::HasKey(BackendProgressQueue::ppKey) && CountFiles() == 0) progressQueue.Save();
    // Kept as a number so that the length can be asked for in each frame without parsing the
    // stored list.
    pendingCount = static_cast<int>(LoadPending().size());
    // Moved uploads changed both the index and the pending list, and the flush brings the two to
    // the disk together.
    if (MovePendingIntoQueue()) UserPrefs::Save();
    initialized = true;
}

int BackendProgressManager::GetProgressQueueLength() const {
    return progressQueue.GetLength() + pendingCount;
}

// Older pending uploads get their chance at a file first. If A and B wait and only A can be
// written, B stays, and the new upload is stored behind it.
bool BackendProgressManager::AddProgress(const BackendProgress& progress) {
    if (!initialized) {
        lastFailure = "nothing is queued until the game reloads";
        return false;
    }
    const std::string text = Crypto::ConvertToSecuredText(Json::ToText(progress));
    MovePendingIntoQueue();
    // Behind the uploads that still wait, so that all go out in order.
    const bool isQueued = pendingCount == 0 && Enqueue(text);
    if (isQueued) {
        // The frame that wrote the file does not also read it back and send it.
        skipFrame = Time::FrameCount();
    } else {
        // The count is set before the list is moved away, when its size is still known.
        std::vector<std::string> pending = LoadPending();
        pending.push_back(text);
        pendingCount = static_cast<int>(pending.size());
        StorePending(std::move(pending));
    }
    // Even without its file, the run and its upload are in the preferences that wait to be flushed.
    return UserPrefs::Save() || isQueued;
}

void BackendProgressManager::SaveInventory(std::string inventoryAsJson) {
    if (initialized && GetProgressQueueLength() == 0 && !IsHeldBack()) {
        backend->SaveInventory(std::move(inventoryAsJson));
    }
}

void BackendProgressManager::SupersedeQueuedInventories() const {
    // Covers every upload that waits now. With 8 as the next number and two pending, the mark is 7
    // + 2 = 9, so an upload added later gets 10 and keeps its own inventory.
    UserPrefs::SetInt(ppKeySuperseded, progressQueue.GetNextToEnqueue() - 1 + pendingCount);
}

// The file comes before the count. A kill in between leaves an extra file, which can be recovered,
// and not a counted number without a file.
bool BackendProgressManager::Enqueue(const std::string& text) {
    const std::string name = std::to_string(progressQueue.GetNextToEnqueue());
    if (!FileHandler::SaveFile(filePath(), name, text)) {
        const std::string file = (filePath() / name).string();
        const std::string reason = Files::LastError();
        lastFailure = fmt::format("could not save {}: {}", file, reason);
        Log::Error("Could not save {}: {}; its upload waits in the preferences", file, reason);
        return false;
    }
    progressQueue.EnqueueOne();
    progressQueue.Save();
    return true;
}

// Stops at the first upload that cannot be written, since skipping it would break the order. If
// two of three are written, the third stays pending. The caller has to flush the preferences
// afterwards.
bool BackendProgressManager::MovePendingIntoQueue() {
    if (pendingCount == 0) return false;
    std::vector<std::string> pending = LoadPending();
    std::size_t moved = 0;
    while (moved < pending.size() && Enqueue(pending[moved])) ++moved;
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(moved));
    pendingCount = static_cast<int>(pending.size());
    if (moved > 0) StorePending(std::move(pending));
    return moved > 0;
}

void BackendProgressManager::OnLateUpdate() {
    const int frame = Time::FrameCount();
    // An upload added in frame 40 is passed over there and looked at in frame 50.
    if (!isQueueProcessingEnabled || GetProgressQueueLength() == 0 || frame % frameRate != 0 ||
        frame == skipFrame)
        return;
    // An upload in flight blocks the rest until it is let go or the interval has passed; then the
    // same head is sent again. A failed reply does not clear the flag, so this wait also spaces
    // out the retries.
    if (processingQueueItem && Time::UnscaledNow() - processingStartedAt <= retryInterval) return;
    if (!IsHeldBack()) ProcessNextItem();
}

bool BackendProgressManager::IsHeldBack() const {
    return backend->HaveUserConflict() || UserDataHandler::IsAwaitingServerCopy();
}

// Files go before pending uploads because they are older. A pending list that turns out empty is
// reported as damaged too, and `DropHead` then brings `pendingCount` back in line with it.
BackendProgressManager::QueuedFile BackendProgressManager::ReadHead() const {
    if (!progressQueue.IsEmpty()) return ReadQueuedFile(progressQueue.GetNextToDequeue());
    const std::vector<std::string> pending = LoadPending();
    std::optional<BackendProgress> progress =
        pending.empty() ? std::nullopt : ParseQueuedFile(pending.front());
    if (progress) return {.progress = std::move(progress)};
    return {.fault = fmt::format("The oldest upload in \"{}\" is damaged", ppKeyPending), .isDamaged = true};
}

void BackendProgressManager::ProcessNextItem() {
    // The number that the head has, or will have once it is written.
    const int number = progressQueue.lastProcessedFile + 1;
    QueuedFile queued = ReadHead();
    // Set before the outcome is judged, so that an unreadable file also waits out the interval
    // instead of being read at each look.
    processingQueueItem = true;
    processingStartedAt = Time::UnscaledNow();
    if (queued.isUnreadable) {
        Log::Warning("{}: it is tried again in {} s", queued.fault, retryInterval);
        return;
    }
    if (!queued.progress) {
        Log::Warning("{}: its upload is dropped, never to be sent", queued.fault);
        return DropHead();
    }
    BackendProgress& progress = *queued.progress;
    // Only the copy in memory is changed. The race stays as it was, and a later try takes the
    // inventory that is stored by then.
    if (number <= UserPrefs::GetInt(ppKeySuperseded)) {
        progress.userInventory = UserPrefs::GetString(UserInventory::ppKey);
    }
    // Kept for `OnSaveProgressRefused`, as the upload itself is gone when the reply arrives.
    processingRun = fmt::format("the run of level {} in {} ms", progress.race.Track, progress.race.Time);
    backend->UploadProgress(progress, {this, &BackendProgressManager::OnSaveProgressResponse},
                            {this, &BackendProgressManager::OnSaveProgressRefused});
}

void BackendProgressManager::OnSaveProgressResponse(
    const std::optional<ResponseContentSaveProgressData>& response) {
    // Anything short of a confirmed success leaves the head in place, to be sent again after
    // `retryInterval`.
    if (!initialized || !response || !response->Success || backend->HaveUserConflict()) return;
    DropHead();
}

void BackendProgressManager::OnSaveProgressRefused(const BackendRefusal& refusal) {
    // Otherwise it stays in flight, to be sent again as after any failure.
    if (!initialized || backend->HaveUserConflict() || std::ranges::count(finalRefusals, refusal.status) == 0)
        return;
    Log::Warning("The server refuses the upload of {} ({}: {}), and it is dropped", processingRun,
                 refusal.status, Strings::Excerpt(refusal.message));
    DropHead();
}

// Moves the queue past its head in memory, then on the disk, and deletes files last. With the flag
// cleared, the next upload can go at the next look without waiting for the interval.
void BackendProgressManager::DropHead() {
    processingQueueItem = false;
    // With 7 as the last processed number, pending A and B stand for 8 and 9. Dropping A makes the
    // last 8, so B is still 9 and a superseded mark of 9 still covers it.
    if (progressQueue.IsEmpty()) {
        // The number that it would have had is spent, as a file's is.
        ++progressQueue.lastProcessedFile;
        std::vector<std::string> pending = LoadPending();
        if (!pending.empty()) pending.erase(pending.begin());
        pendingCount = static_cast<int>(pending.size());
        StorePending(std::move(pending));
    } else {
        progressQueue.DequeueOne();
    }
    progressQueue.Save();
    // While the index on the disk may still count the file, it has to stay. A later drop whose
    // flush succeeds removes it: from 7 the loop deletes 7, 6 and 5, and ends at the first number
    // that it cannot delete.
    if (!UserPrefs::Save()) return;
    // Going down also sweeps up the files that a kill or a failed flush left behind.
    int number = progressQueue.lastProcessedFile;
    while (FileHandler::DeleteFile(filePath(), std::to_string(number))) --number;
}

}  // namespace Brimo
