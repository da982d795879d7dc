#include "server/RequestHead.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/core/Strings.h"

namespace Brimo {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view blanks = " \t";
/// The methods whose bodies the library does not read, and which may therefore say nothing of one.
constexpr std::array bodilessMethods{"GET", "HEAD", "OPTIONS", "CONNECT", "TRACE"};
/// The one content coding that leaves a body as it is.
constexpr std::string_view identityEncoding = "identity";

RequestHead Refusal(int status, std::string_view reason, std::string message) {
    return {.status = status, .reason = reason, .message = std::move(message)};
}

RequestHead LengthRequired() {
    return Refusal(411, "Length Required", "the request must say how long its body is");
}

/// The game sends its bodies as they are. A packed one would unpack to many times what the budget, the size
/// limit and the deadline counted, and its reader would take as long as it liked.
RequestHead Packed() {
    return Refusal(415, "Unsupported Media Type", "the request's body must not be packed");
}

RequestHead Unreadable(std::string why) {
    return Refusal(400, "Bad Request", "the request's head " + std::move(why));
}

/// A header's name as the standard has it. The library takes all up to the colon, blanks included.
bool IsToken(std::string_view name) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::ranges::all_of(name, [marks](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               marks.find(c) != std::string_view::npos;
    });
}

/// Control characters split lines or cut texts differently for different readers; a tab is a blank.
bool HoldsControl(std::string_view line) {
    return std::ranges::any_of(line, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

}  // namespace

RequestHead RequestHead::Read(std::string_view head, std::size_t maxBodyBytes) {
    std::string_view method;
    int lengths = 0;
    std::uint64_t length = 0;
    for (std::size_t start = 0, index = 0; start <= head.size(); ++index) {
        const std::size_t end = std::min(head.find(lineEnd, start), head.size());
        const std::string_view line = head.substr(start, end - start);
        start = end + lineEnd.size();
        if (line.size() + lineEnd.size() > maxLineBytes) {
            if (index == 0) return Refusal(414, "URI Too Long", "the request's address is too long");
            return Refusal(431, "Request Header Fields Too Large",
                           fmt::format("a line of the request's headers passes {} bytes", maxLineBytes));
        }
        if (HoldsControl(line)) return Unreadable("holds a control character or a line end other than CR LF");
        if (index == 0) {
            method = line.substr(0, line.find(' '));
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string lowerName = Strings::ToLower(TrimBlanks(name));
        // A body of chunks could only be read by a worker, for as long as its client liked to take; the game
        // always says how long its bodies are.
        if (lowerName == "transfer-encoding") return LengthRequired();
        if (colon == std::string_view::npos || !IsToken(name))
            return Unreadable("has a line that is no header, or a header name with blanks");
        if (lowerName == "content-encoding" &&
            Strings::ToLower(TrimBlanks(line.substr(colon + 1))) != identityEncoding)
            return Packed();
        if (lowerName != "content-length") continue;
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        const char* digitsEnd = value.data() + value.size();
        const auto [parsedEnd, error] = std::from_chars(value.data(), digitsEnd, length);
        const bool isDigits =
            !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
        if (!isDigits || (parsedEnd != digitsEnd && error != std::errc::result_out_of_range))
            return Unreadable("gives a length that is not a plain number");
        if (++lengths > 1) return Unreadable("gives more than one length");
        if (error == std::errc::result_out_of_range || length > maxBodyBytes)
            return Refusal(413, "Payload Too Large", "the request is too large");
    }
    if (lengths == 0 && std::ranges::find(bodilessMethods, method) == bodilessMethods.end())
        return LengthRequired();
    return {.bodyLength = static_cast<std::size_t>(length)};
}

}  // namespace Brimo
