/*
 * Keeps the index of the upload queue as two counters in the user preferences, stored as JSON with
 * a digest behind it. Enqueuing raises the upper end of the waiting range and DequeueOne the
 * lower. Neither is kept until Save runs, and Load replaces whatever the counters held if a text
 * is stored.
 */
#include "economy/backend/BackendProgressQueue.h"

#include <numeric>

#include "economy/save/Crypto.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo {
namespace {

/// More uploads than a lifetime of play makes.
constexpr int maxCounter = 10'000'000;

// The lower bound keeps ToArray from being asked for a negative size; the upper one keeps
// GetNextToEnqueue at 20,000,001 or less, far from overflow.
bool IsPlausible(int counter) {
    return counter >= 0 && counter <= maxCounter;
}

}  // namespace

std::optional<BackendProgressQueue> BackendProgressQueue::FromSecuredText(std::string_view text) {
    const std::optional<std::string> json = Crypto::ConvertFromSecuredText(text);
    BackendProgressQueue queue;
    try {
        if (json) Json::Overwrite(*json, queue);
    } catch (const DataError&) {
        return std::nullopt;
    }
    // A failed digest leaves the queue at its plausible defaults, so the counters alone would not
    // show it.
    if (!json || !IsPlausible(queue.lastProcessedFile) || !IsPlausible(queue.filesCount)) return std::nullopt;
    return queue;
}

void BackendProgressQueue::Load() {
    if (!UserPrefs::HasKey(ppKey)) return;
    const std::optional<BackendProgressQueue> stored = FromSecuredText(UserPrefs::GetString(ppKey));
    isValid = stored.has_value();
    lastProcessedFile = stored ? stored->lastProcessedFile : 0;
    filesCount = stored ? stored->filesCount : 0;
}

void BackendProgressQueue::Save() {
    UserPrefs::SetString(ppKey, Crypto::ConvertToSecuredText(Json::ToText(*this)));
}

void BackendProgressQueue::DequeueOne() {
    if (IsEmpty()) return;
    // Both move together, so GetNextToEnqueue stays put: 4 and 3 become 5 and 2, and the next
    // number is still 8.
    ++lastProcessedFile;
    --filesCount;
}

std::vector<int> BackendProgressQueue::ToArray() const {
    std::vector<int> numbers(filesCount);
    // With lastProcessedFile 4 and filesCount 3 this gives 5, 6, 7.
    std::iota(numbers.begin(), numbers.end(), lastProcessedFile + 1);
    return numbers;
}

void BackendProgressQueue::DescribeFields(Fields& fields) {
    fields("lastProcessedFile", lastProcessedFile);
    fields("filesCount", filesCount);
}

}  // namespace Brimo
