#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Brimo {

/// What a request's head says of its body, read at least as strictly as the HTTP library reads it, so that
/// the two never differ on where a request ends: a head that the library might read otherwise is refused.
struct RequestHead {
    /// The longest line that the library reads, its line end included.
    static constexpr std::size_t maxLineBytes = 8 << 10;

    /// The body's bytes; meaningful when `status` is 0.
    std::size_t bodyLength = 0;
    /// 0 for a head that can be taken; otherwise the refusal's status, reason and message.
    int status = 0;
    std::string_view reason;
    std::string message;

    /// Whether the head itself can be read, but not the body that it announces: too large (413), or packed
    /// (415). The client may be sending it still, and is told before it has done.
    bool IsBodyRefused() const { return status == 413 || status == 415; }

    /// Reads the request line and the header lines, without the empty line that ends them. A body larger
    /// than `maxBodyBytes` is refused with 413, and one that says it is packed in any way with 415.
    static RequestHead Read(std::string_view head, std::size_t maxBodyBytes);
};

}  // namespace Brimo
