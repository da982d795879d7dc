/*
 * Checks the digest, Base64 and AES helpers against known results, and that malformed Base64
 * throws.
 */
#include "engine/platform/Cipher.h"

#include "engine/core/DataError.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

TEST(Cipher, MatchesThePublishedVectors) {
    EXPECT_EQ(Cipher::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Cipher::ToBase64("fooba"), "Zm9vYmE=");
    // Line breaks inside the text are skipped.
    EXPECT_EQ(Cipher::FromBase64("Zm9v\nYg=="), "foob");
    for (const char* bad : {"Zm9", "Zm9v!", "Zm9v-Zm9v"})
        EXPECT_THROW(Cipher::FromBase64(bad), DataError) << bad;

    const std::string encrypted = Cipher::EncryptAes(std::string(16, '\0'), std::string(32, '\0'));
    EXPECT_EQ(encrypted.substr(0, 16), "\xdc\x95\xc0\x78\xa2\x40\x89\x89\xad\x48\xa2\x14\x92\x84\x20\x87");
    // Text that fills a block exactly still gains a whole block of padding, so 16 bytes become 32.
    EXPECT_EQ(encrypted.size(), 32);
}

}  // namespace

}  // namespace Brimo
