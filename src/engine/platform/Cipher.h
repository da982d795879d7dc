#pragma once

#include <string>
#include <string_view>

/// Digests, encryption and Base64. Strings here hold any bytes.
namespace Brimo::Cipher {

/// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// AES-256 in ECB mode with PKCS7 padding. The key is 32 bytes.
std::string EncryptAes(std::string_view plain, std::string_view key);
/// Throws `DataError` for a wrong length or padding.
std::string DecryptAes(std::string_view encrypted, std::string_view key);

std::string ToBase64(std::string_view bytes);
/// White space is skipped. Throws `DataError` for anything else that is not Base64.
std::string FromBase64(std::string_view text);

/// From the system's cryptographic source, not from the engine's seed.
std::string RandomBytes(std::size_t count);

}  // namespace Brimo::Cipher
