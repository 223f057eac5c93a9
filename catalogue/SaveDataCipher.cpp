/*
 * Enciphers text to Base64 and back through one OpenSSL routine, Run, whose flag picks the
 * direction. Decrypt checks its input in stages, first Base64, then block length, then padding,
 * and reports the first that fails. Encrypt gives an empty string when OpenSSL refuses, and Run
 * throws on a key of the wrong length.
 */
#include "catalogue/SaveDataCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "catalogue/ConvertUtill.h"

#ifndef NONOGRAM_SAVE_KEY_TEXT
#define NONOGRAM_SAVE_KEY_TEXT "58203617492850361749205836174925"
#endif

namespace game {

namespace {

// sizeof counts the closing zero byte, hence 32 + 1.
static_assert(sizeof(NONOGRAM_SAVE_KEY_TEXT) == SaveDataCipher::KEY_LENGTH + 1,
              "the saved-boards key text must be 32 characters");

// Lets Ctx free the OpenSSL context on each early return in Run.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Both directions; nullopt when OpenSSL refuses (for deciphering: bad padding).
std::optional<std::vector<std::uint8_t>> Run(bool encrypt, const std::uint8_t* data, std::size_t size,
                                             std::string_view key) {
    if (key.size() != SaveDataCipher::KEY_LENGTH) throw std::invalid_argument("the cipher key must be 32 bytes");
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so 16 bytes encipher to 32 and 20 also to 32; one extra block is
    // enough room.
    std::vector<std::uint8_t> out(size + 16);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1) return std::nullopt;
    // Writes the last block when enciphering; when deciphering, checks and strips the padding, so
    // a wrong key usually shows here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

std::string_view SaveDataCipher::DefaultKey() { return NONOGRAM_SAVE_KEY_TEXT; }

std::string SaveDataCipher::Encrypt(std::string_view toEncrypt, std::string_view key) {
    auto bytes = Run(true, reinterpret_cast<const std::uint8_t*>(toEncrypt.data()), toEncrypt.size(), key);
    return bytes ? ConvertUtill::ByteToString(*bytes) : std::string{};
}

std::optional<std::string> SaveDataCipher::Decrypt(std::string_view toDecrypt, std::string* why,
                                                   std::string_view key) {
    auto fail = [why](const char* reason) -> std::optional<std::string> {
        if (why != nullptr) *why = reason;
        return std::nullopt;
    };
    auto bytes = ConvertUtill::StringToByte(toDecrypt);
    if (!bytes) return fail("the text is not Base64");
    // PKCS7 output is at least one block, so an empty text cannot be valid.
    if (bytes->empty() || bytes->size() % 16 != 0) return fail("the cipher text is not whole blocks");
    auto plain = Run(false, bytes->data(), bytes->size(), key);
    if (!plain) return fail("the cipher text does not decipher (bad padding or another key)");
    return std::string(plain->begin(), plain->end());
}

}  // namespace game
