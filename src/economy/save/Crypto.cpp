/*
 * Offers two forms of stored text, both tied to one configured secret. The secured form stays
 * readable and ends in a digest that is checked on the way back; the encrypted form wraps the text
 * in a random prefix, a marker, the tail's length and a random tail before AES and Base64. Each
 * pair of functions shares its layout, so writer and reader must change together, and another
 * secret makes earlier texts unreadable.
 */
#include "economy/save/Crypto.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Settings.h"

#include <chrono>

namespace Brimo::Crypto {
namespace {

// An MD5 digest in hexadecimal: 16 bytes at two digits each.
constexpr std::size_t digestLength = 32;
constexpr std::size_t startSaltLength = 32;
constexpr std::size_t endSaltLength = 32;
constexpr std::string_view marker = "BrimoTrail:SealedText:01";
// ASCII only, so that the prefix has as many bytes as characters; Decrypt strips it by bytes.
constexpr std::string_view fillerAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*<>+-=_";

std::string Secret() {
    return Settings::GetString("saveSecret");
}

std::string Key() {
    return Cipher::Md5Hex(Secret());
}

std::string Digest(std::string_view text) {
    return Cipher::Md5Hex(std::string(text) + Secret());
}

std::string MakePrefix() {
    Random random(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string prefix(startSaltLength, ' ');
    for (char& each : prefix) each = fillerAlphabet[random.Range(0, static_cast<int>(fillerAlphabet.size()))];
    return prefix;
}

/// Random bytes made into valid text.
std::string MakeTail() {
    std::string bytes;
    // Zero bytes are dropped and drawn again: if 2 of 32 are zero, the next round asks for 2.
    while (bytes.size() < endSaltLength) {
        bytes += Cipher::RandomBytes(endSaltLength - bytes.size());
        std::erase(bytes, '\0');
    }
    std::string tail;
    for (std::string_view rest = bytes; !rest.empty();)
        Strings::AppendCharacter(tail, Strings::TakeCharacter(rest));
    return tail;
}

/// The format counts its tail in 16-bit units. This is how many the character that starts with `byte` has.
int UnitsStartedBy(unsigned char byte) {
    // Continuation bytes count nothing, so summing over all bytes of a UTF-8 text gives its UTF-16
    // length. A lead byte from 0xF0 starts a four-byte character, which is a surrogate pair and
    // counts 2.
    const bool isContinuation = (byte & 0xC0) == 0x80;
    return isContinuation ? 0 : byte >= 0xF0 ? 2 : 1;
}

}  // namespace

std::string ConvertToSecuredText(std::string_view input) {
    return std::string(input) + Digest(input);
}

std::optional<std::string> ConvertFromSecuredText(std::string_view input) {
    // For a shorter input the subtraction below would wrap around. Exactly 32 bytes can still be
    // valid, as the digest of an empty text.
    if (input.size() < digestLength) return std::nullopt;
    const std::string_view text = input.substr(0, input.size() - digestLength);
    if (!input.ends_with(Digest(text))) return std::nullopt;
    return std::string(text);
}

std::string Encrypt(std::string_view toEncrypt) {
    const std::string tail = MakeTail();
    int units = 0;
    for (const char byte : tail) units += UnitsStartedBy(byte);
    // Doubled braces print as single ones, so a tail of 20 units puts {20} right after the marker.
    const std::string plain = fmt::format("{}{}{{{}}}{}{}", MakePrefix(), marker, units, toEncrypt, tail);
    return Cipher::ToBase64(Cipher::EncryptAes(plain, Key()));
}

std::optional<std::string> Decrypt(std::string_view toDecrypt) {
    const std::string plain = Cipher::DecryptAes(Cipher::FromBase64(toDecrypt), Key());
    std::string_view rest = plain;
    rest.remove_prefix(std::min(rest.size(), startSaltLength));
    // The marker shows that the key fitted. Its absence gives nothing, while a bad tail length
    // further down throws DataError, so callers have to handle both.
    if (!rest.starts_with(marker)) {
        Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    rest.remove_prefix(marker.size());

    // The first closing brace ends the count, even when the text itself holds braces.
    const std::size_t close = rest.find('}');
    const bool hasBraces = rest.starts_with('{') && close != rest.npos;
    int units = hasBraces ? Strings::ParseInt(rest.substr(1, close - 1)).value_or(-1) : -1;
    rest.remove_prefix(hasBraces ? close + 1 : 0);
    // Strips the tail from its end, byte by byte. For a count of 3 and a tail of one letter and
    // one four-byte character, five bytes go. A count that splits such a character ends at -1, one
    // larger than the text stays above 0, and a missing one is -1 from the start; all three throw.
    for (; units > 0 && !rest.empty(); rest.remove_suffix(1)) units -= UnitsStartedBy(rest.back());
    if (units != 0) throw DataError("the encrypted text gives a wrong length for its tail");
    return std::string(rest);
}

}  // namespace Brimo::Crypto
