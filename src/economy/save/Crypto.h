#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Guards stored records against damage and casual editing. The secret is the setting "saveSecret"; it must
/// be the same on every installation, since saves travel between them.

namespace Brimo::Crypto {

/// The text followed by 32 hexadecimal digits of a digest.
std::string ConvertToSecuredText(std::string_view input);
/// The text without its digest; nothing when the digest does not match.
std::optional<std::string> ConvertFromSecuredText(std::string_view input);

/// Base64 of the text, wrapped in random filler and a marker, and encrypted.
std::string Encrypt(std::string_view toEncrypt);
/// Nothing, with an error logged, when the marker is missing. Throws `DataError` for a malformed text.
std::optional<std::string> Decrypt(std::string_view toDecrypt);

}  // namespace Brimo::Crypto
