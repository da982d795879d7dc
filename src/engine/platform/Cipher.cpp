/*
 * Wraps OpenSSL's digest, cipher, Base64 and random calls in functions that take and give bytes in
 * strings. For AES and Base64 the output is first made large enough for the longest result, filled
 * by OpenSSL, then cut to the length it reports. Encrypting and decrypting share one routine and
 * differ by a flag. Malformed data throws `DataError`, a key of the wrong size
 * `std::invalid_argument`, and a digest or random source that fails `std::runtime_error`.
 */
#include "engine/platform/Cipher.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "engine/core/DataError.h"

namespace Brimo::Cipher {
namespace {

constexpr std::size_t md5Size = 16;
constexpr std::size_t aesKeySize = 32;
constexpr std::size_t aesBlockSize = 16;

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunAes(std::string_view input, std::string_view key, bool encrypt) {
    // OpenSSL gets the key as a bare pointer without a length, so a shorter key would be read past
    // its end.
    if (key.size() != aesKeySize) throw std::invalid_argument("An AES key is 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 32 plain bytes become 48.
    std::string output(input.size() + aesBlockSize, '\0');
    int size = 0;
    int lastSize = 0;
    // ECB uses no initialisation vector, hence the null. The steps stop at the first failure; when
    // decrypting, the final one checks the padding and writes behind what the update wrote.
    if (!EVP_CipherInit(context.get(), EVP_aes_256_ecb(), BytesOf(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), BytesOf(output), &size, BytesOf(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), BytesOf(output) + size, &lastSize)) {
        throw DataError("the cipher text has a wrong length or padding");
    }
    // Encrypting 20 bytes gives 16 from the update and 16 from the final step; decrypting those 32
    // gives 16 and 4.
    output.resize(size + lastSize);
    return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, md5Size> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string digits;
    // Two digits for each byte keep the leading zero, so 7 becomes "07" and the length is fixed.
    for (const unsigned byte : digest) digits += fmt::format("{:02x}", byte);
    return digits;
}

std::string EncryptAes(std::string_view plain, std::string_view key) {
    return RunAes(plain, key, true);
}

std::string DecryptAes(std::string_view encrypted, std::string_view key) {
    return RunAes(encrypted, key, false);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each begun group of three bytes, and one for the zero that OpenSSL
    // writes at the end: 4 bytes need 9, and the resize then leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    EVP_DecodeInit(context.get());
    // Four characters give at most three bytes, so the text's own length is always enough.
    std::string bytes(text.size(), '\0');
    // Below, an update result of 0 means that the end of the data was reached, so just negative
    // results count as errors.
    int size = 0;
    int lastSize = 0;
    // OpenSSL would take a dash for the end of the text and ignore the rest.
    if (text.find('-') != text.npos ||
        EVP_DecodeUpdate(context.get(), BytesOf(bytes), &size, BytesOf(text), static_cast<int>(text.size())) <
            0 ||
        EVP_DecodeFinal(context.get(), BytesOf(bytes) + size, &lastSize) < 0) {
        throw DataError("the text is not Base64");
    }
    bytes.resize(size + lastSize);
    return bytes;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Failure can be 0 or -1, so the result is compared with 1 rather than tested for zero.
    if (RAND_bytes(BytesOf(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
    return bytes;
}

}  // namespace Brimo::Cipher
