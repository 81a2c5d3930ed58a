/*
 * Checks the ciphers and the Base64 reader against published vectors, round trips and malformed
 * input. Keys for AesGcm are passed as hex digits and those for Aes as raw bytes, while messages
 * travel as Base64 in both.
 */
#include "core/crypto/aes.h"

#include <gtest/gtest.h>

#include "core/crypto/encoding.h"

namespace lantern::Kestrin::Core {
namespace {

// Test cases 2, 8 and 14 of the paper that defines GCM: sixteen zero bytes under a zero key and a zero nonce.
TEST(AesGcmTest, DecryptsPublishedVectors) {
    // The key lengths are 32, 48 and 64 hex digits, for AES-128, AES-192 and AES-256.
    const std::pair<std::size_t, std::string> cases[] = {
        {32, "0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf"},
        {48, "98e7247c07f0fe411c267e4384b0f6002ff58d80033927ab8ef4d4587514f0fb"},
        {64, "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"},
    };
    for (const auto& [keyDigits, textAndTag] : cases) {
        // A message is the 12-byte nonce, then the ciphertext, then the 16-byte tag.
        const std::string message = ToBase64(std::string(12, '\0') + FromHex(textAndTag));
        EXPECT_EQ(AesGcm::Decrypt(message, std::string(keyDigits, '0')), std::string(16, '\0'));
    }
}

TEST(AesGcmTest, UsesAFreshNonceAndNoticesTampering) {
    const std::string key(32, 'a');
    const std::string message = AesGcm::Encrypt("第九盏灯", key);
    EXPECT_NE(message, AesGcm::Encrypt("第九盏灯", key));
    EXPECT_EQ(AesGcm::Decrypt(message, key), "第九盏灯");
    EXPECT_EQ(AesGcm::Decrypt(AesGcm::Encrypt("", key), key), "");

    std::string changed = FromBase64(message);
    // Bytes 0 to 11 are the nonce, so index 14 is the third byte of ciphertext; one flipped bit
    // must spoil the tag.
    changed[14] ^= 1;
    EXPECT_THROW(AesGcm::Decrypt(ToBase64(changed), key), std::runtime_error);
    EXPECT_THROW(AesGcm::Decrypt(message, std::string(32, 'b')), std::runtime_error);
    // Decodes to three bytes, too few for even the nonce, and is refused as malformed rather than
    // as tampered with.
    EXPECT_THROW(AesGcm::Decrypt("AAAA", key), std::invalid_argument);
    EXPECT_THROW(AesGcm::Encrypt("text", "abcd"), std::invalid_argument);
}

// FIPS 197, appendix C.1; a block of padding follows it.
TEST(AesTest, MatchesThePublishedBlock) {
    const std::string key = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    const std::string message = Aes::Encrypt(plain, key, CipherMode::ECB);
    EXPECT_EQ(FromBase64(message).substr(0, 16), FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(Aes::Decrypt(message, key, CipherMode::ECB), plain);
}

TEST(Base64Test, ReadsPaddingAndRefusesWrongText) {
    EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
    // In turn: an incomplete group of four, too much padding, text after the padding, and a
    // character outside the alphabet.
    for (const char* text : {"Zm9", "Z===", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace lantern::Kestrin::Core
