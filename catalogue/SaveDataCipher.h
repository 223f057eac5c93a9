#pragma once
// The saved-boards cipher: AES-256 in ECB mode with PKCS7 padding, keyed by the
// UTF-8 bytes of a 32-character key text, carried as standard Base64 text. The
// game's key text is a build setting (files written with one key text read only
// with the same one); it is never logged.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveDataCipher {
public:
    static constexpr std::size_t KEY_LENGTH = 32;

    // The build's key text.
    [[nodiscard]] static std::string_view DefaultKey();

    // Plain text → cipher → Base64.
    [[nodiscard]] static std::string Encrypt(std::string_view toEncrypt, std::string_view key = DefaultKey());
    // Base64 → decipher → plain text; nullopt with the reason in `why` when the
    // text is not Base64, not whole blocks, or its padding is wrong (another key).
    [[nodiscard]] static std::optional<std::string> Decrypt(std::string_view toDecrypt, std::string* why = nullptr,
                                                            std::string_view key = DefaultKey());
};

}  // namespace game
