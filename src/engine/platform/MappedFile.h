#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Brimo {

/// The bytes of a file without a copy of them, for large files that are only ever replaced whole.
class MappedFile {
public:
    /// Null for a file that is missing or cannot be read.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);

    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }
    /// Gives the memory back. The bytes stay valid: the system fetches them again when they are read.
    void PageOut() const;
    /// The same for the whole pages inside `part`, which lies in `Bytes()`.
    void PageOut(std::string_view part) const;

private:
    void* start = nullptr;
    std::size_t size = 0;
};

}  // namespace Brimo
