#include "engine/assets/Blob.h"

#include "engine/core/Fields.h"
#include "engine/platform/MappedFile.h"

namespace Brimo {

std::vector<std::uint8_t>& Blob::Edit() {
    if (file) *this = Blob({part.begin(), part.end()});
    return own;
}

void Blob::PageOut() const {
    if (file) file->PageOut();
}

void Blob::DescribeFields(Fields& fields) {
    fields("bytes", Edit());
}

}  // namespace Brimo
