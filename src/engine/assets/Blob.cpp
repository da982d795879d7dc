/*
 * Holds bytes either in its own vector or as a view into a mapped file.
 */
#include "engine/assets/Blob.h"

#include "engine/core/Fields.h"
#include "engine/platform/MappedFile.h"

namespace Brimo {

std::vector<std::uint8_t>& Blob::Edit() {
    // The copy is finished before the assignment lets go of the file that `part` points into.
    if (file) *this = Blob({part.begin(), part.end()});
    return own;
}

void Blob::PageOut() const {
    if (file) file->PageOut();
}

void Blob::PageOut(std::size_t first, std::size_t count) const {
    if (!file) return;
    const std::span<const std::uint8_t> bytes = part.subspan(first, count);
    file->PageOut({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void Blob::DescribeFields(Fields& fields) {
    fields("bytes", Edit());
}

}  // namespace Brimo
