/*
 * Encrypts and decrypts texts with OpenSSL's AES, in ECB or CBC with padding or in GCM with a tag.
 * Both public classes build a Cipher for one text, run it once and carry the bytes as Base64.
 * Every OpenSSL result goes through Check, so a failed step throws before any output is returned.
 */
#include "core/crypto/aes.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/crypto/bytes.h"
#include "core/crypto/encoding.h"

namespace lantern::Kestrin::Core {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// The values are those EVP_CipherInit takes for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// OpenSSL reports success as 1 and failure as 0 or a negative number, so anything but 1 throws.
void Check(int result, const char* failure = "the cipher failed") {
    if (result != 1) throw std::runtime_error(failure);
}

// One pass of OpenSSL's AES over one text.
class Cipher {
public:
    Cipher(Direction direction, std::string_view mode, std::string_view key, std::string_view vector) {
        // The key length picks the cipher: 16 bytes in CBC mode give aes-128-cbc. A length such as
        // 10 gives aes-80-cbc, which OpenSSL does not know, and so throws.
        const EVP_CIPHER* kind = EVP_get_cipherbyname(fmt::format("aes-{}-{}", key.size() * 8, mode).c_str());
        if (!kind) throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
        // OpenSSL copies key and vector into the context, so callers may pass temporaries.
        Check(EVP_CipherInit(m_Context.get(), kind, Bytes(key), Bytes(vector), static_cast<int>(direction)));
    }

    std::string Run(std::string_view input) {
        // Padding adds up to one block: 20 bytes in CBC become 32, 16 from the update and 16 from
        // the final step, within a buffer of 36. The resize below cuts off the rest.
        std::string output(input.size() + kBlockSize, '\0');
        int body = 0;
        int tail = 0;
        Check(EVP_CipherUpdate(m_Context.get(), WritableBytes(output), &body, Bytes(input), ByteCount(input)));
        // When decrypting, this step checks the padding in CBC and ECB, and the tag in GCM.
        Check(EVP_CipherFinal_ex(m_Context.get(), WritableBytes(output) + body, &tail),
              "the key is wrong or the text was changed");
        output.resize(static_cast<std::size_t>(body) + tail);
        return output;
    }

    // Must be called before Run when decrypting, since the final step there compares the tag.
    void ExpectTag(std::string tag) {
        Check(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_SET_TAG, ByteCount(tag), tag.data()));
    }

    // Valid only after Run has finished an encryption.
    std::string Tag() {
        std::string tag(kTagSize, '\0');
        Check(EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_GET_TAG, ByteCount(tag), tag.data()));
        return tag;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free};
};

Cipher BlockCipher(Direction direction, std::string_view key, CipherMode mode) {
    // ECB uses no vector and ignores the zeros.
    return {direction, mode == CipherMode::ECB ? "ecb" : "cbc", key, std::string(kBlockSize, '\0')};
}

}  // namespace

std::string Aes::Encrypt(std::string_view plainText, std::string_view key, CipherMode mode) {
    return ToBase64(BlockCipher(Direction::Encrypt, key, mode).Run(plainText));
}

std::string Aes::Decrypt(std::string_view cipherText, std::string_view key, CipherMode mode) {
    return BlockCipher(Direction::Decrypt, key, mode).Run(FromBase64(cipherText));
}

std::string AesGcm::Encrypt(std::string_view plainText, std::string_view secretKey) {
    std::string nonce(kNonceSize, '\0');
    Check(RAND_bytes(WritableBytes(nonce), ByteCount(nonce)), "no secure random bytes are to be had");
    Cipher cipher(Direction::Encrypt, "gcm", FromHex(secretKey), nonce);
    const std::string body = cipher.Run(plainText);
    // A text of 5 bytes gives 12 + 5 + 16 = 33 bytes, or 44 Base64 characters. Decrypt cuts at the
    // same offsets, so the order and both sizes must stay in step.
    return ToBase64(nonce + body + cipher.Tag());
}

std::string AesGcm::Decrypt(std::string_view cipherText, std::string_view secretKey) {
    const std::string bytes = FromBase64(cipherText);
    // Exactly 28 bytes is allowed and stands for an empty text. The check also keeps the
    // subtractions below from wrapping round.
    if (bytes.size() < kNonceSize + kTagSize) throw std::invalid_argument("the cipher text is too short");
    Cipher cipher(Direction::Decrypt, "gcm", FromHex(secretKey), bytes.substr(0, kNonceSize));
    cipher.ExpectTag(bytes.substr(bytes.size() - kTagSize));
    return cipher.Run(bytes.substr(kNonceSize, bytes.size() - kNonceSize - kTagSize));
}

}  // namespace lantern::Kestrin::Core
