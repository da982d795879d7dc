#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/DataError.h"

namespace Brimo {

/// Appends values to a byte string, in the machine's own (little-endian) form.
class ByteWriter {
public:
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Write(T value) { WriteRaw(&value, sizeof value); }
    void WriteRaw(const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }
    void WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }
    void WriteText(std::string_view text) {
        WriteCount(text.size());
        bytes.append(text);
    }

    std::string bytes;
};

/// Reads what a `ByteWriter` wrote. Throws `DataError` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    template <class T>
    requires std::is_integral_v<T> T Read() {
        if constexpr (std::is_same_v<T, bool>) return Read<std::uint8_t>() != 0;
        T value;
        ReadRaw(&value, sizeof value);
        return value;
    }
    void ReadRaw(void* data, std::size_t size) { std::memcpy(data, Take(size).data(), size); }
    /// A count of things that each take at least `leastSize` of the bytes that follow.
    std::size_t ReadCount(std::size_t leastSize = 1) {
        const std::size_t count = Read<std::uint32_t>();
        Require(count * leastSize);
        return count;
    }
    std::string_view ReadText() { return Take(ReadCount()); }

    std::string_view Rest() const { return rest; }

private:
    void Require(std::size_t size) const {
        if (size > rest.size()) throw DataError("the data ends too early");
    }
    std::string_view Take(std::size_t size) {
        Require(size);
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::string_view rest;
};

}  // namespace Brimo
