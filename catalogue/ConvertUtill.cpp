/*
 * Encodes and decodes with OpenSSL's block functions, adding the length, alphabet and padding
 * handling they leave to the caller.
 */
#include "catalogue/ConvertUtill.h"

#include <openssl/evp.h>

namespace game {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string ConvertUtill::ByteToString(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    // The extra byte holds the terminating NUL that EVP_EncodeBlock writes; 4 bytes need 8
    // characters plus 1, and the resize drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> ConvertUtill::StringToByte(std::string_view text) {
    if (text.empty()) return std::vector<std::uint8_t>{};
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The text has at least 4 characters here, so looking at the second to last is within range.
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // An "=" before the final padding fails this test too.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return std::nullopt;
    }
    // EVP_DecodeBlock decodes whole groups and counts the padded bytes as zeros.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size()) return std::nullopt;
    // "QQ==" decodes to 3 bytes, and removing 2 for the padding leaves the single byte 0x41.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace game
