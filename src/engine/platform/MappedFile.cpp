/*
 * Maps a regular file read-only and shares the mapping through a pointer whose last owner unmaps
 * it.
 */
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brimo {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    auto mapped = std::make_shared<MappedFile>();
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status;
    bool isOpen = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // mmap refuses a length of zero, so an empty file opens with a null start and no bytes.
    if (isOpen && status.st_size > 0) {
        void* const start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        isOpen = start != MAP_FAILED;
        if (isOpen) std::tie(mapped->start, mapped->size) = std::pair(start, status.st_size);
    }
    // The mapping outlives the descriptor.
    close(descriptor);
    return isOpen ? mapped : nullptr;
}

MappedFile::~MappedFile() {
    if (start) munmap(start, size);
}

void MappedFile::PageOut() const {
    if (start) madvise(start, size, MADV_DONTNEED);
}

void MappedFile::PageOut(std::string_view part) const {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down, sparing pages shared with neighbours. With pages of
    // 4096, addresses 5000 to 13000 give 8192 to 12288, one page; a part without a whole page
    // gives nothing.
    const auto first = (reinterpret_cast<std::uintptr_t>(part.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(part.data()) + part.size()) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace Brimo
