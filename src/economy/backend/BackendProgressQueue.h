#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/IStorable.h"

namespace Brimo {

class Fields;

/// The index of the upload queue. The waiting files are numbered on from `lastProcessedFile`.
class BackendProgressQueue final : public IStorable {
public:
    static constexpr const char* ppKey = "ProgressQueue";

    int lastProcessedFile = 0;
    int filesCount = 0;
    /// False when the stored text was damaged; the counters are then 0.
    bool isValid = true;

    /// Nothing when the text fails its digest, does not parse, or holds counters that no play gives.
    static std::optional<BackendProgressQueue> FromSecuredText(std::string_view text);

    void Load() override;
    void Save() override;

    int GetLength() const { return filesCount; }
    bool IsEmpty() const { return filesCount == 0; }
    int GetNextToEnqueue() const { return lastProcessedFile + filesCount + 1; }
    void EnqueueOne() { ++filesCount; }
    /// -1 when empty.
    int GetNextToDequeue() const { return IsEmpty() ? -1 : lastProcessedFile + 1; }
    void DequeueOne();
    /// The numbers of the waiting files, in order.
    std::vector<int> ToArray() const;

    void DescribeFields(Fields& fields);
};

}  // namespace Brimo
