#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Brimo {

class Fields;
class MappedFile;

/// A field of many bytes. Loaded from a bundle's file, they stay in that file until they are edited, and take
/// memory only while they are being read.
class Blob {
public:
    Blob() = default;
    explicit Blob(std::vector<std::uint8_t> bytes) : own(std::move(bytes)) {}
    Blob(std::shared_ptr<const MappedFile> file, std::span<const std::uint8_t> part)
        : file(std::move(file)), part(part) {}

    std::span<const std::uint8_t> View() const { return file ? part : own; }
    std::vector<std::uint8_t>& Edit();
    /// Says that the bytes will not be read for a while: all of them, or `count` from `first` on.
    void PageOut() const;
    void PageOut(std::size_t first, std::size_t count) const;

    void DescribeFields(Fields& fields);

private:
    std::vector<std::uint8_t> own;
    std::shared_ptr<const MappedFile> file;
    std::span<const std::uint8_t> part;
};

}  // namespace Brimo
