/*
 * Converts bytes to padded Base64 and back. The strict decoder checks length and characters itself
 * before OpenSSL decodes, so it gives the exact bytes or nothing. The lenient one does its own bit
 * arithmetic and gives a result for any text, counting what it could not read.
 */
#include "catalogue/ConvertUtill.h"

#include <openssl/evp.h>

namespace game {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

int SixBits(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string ConvertUtill::ByteToString(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // EVP_EncodeBlock writes: 4 bytes need 4 * 2 + 1 = 9, cut back to 8 below.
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
    // The length is a nonzero multiple of 4 here, so the second-last character exists. A third "="
    // falls to the loop below, which refuses it.
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return std::nullopt;
    }
    // EVP_DecodeBlock decodes whole groups and counts the padded bytes as zeros.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size()) return std::nullopt;
    // "QQ==" decodes to three bytes; dropping the two padded ones leaves 0x41.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::vector<std::uint8_t> ConvertUtill::StringToByteLenient(std::string_view text, std::size_t* unread) {
    std::size_t bad = 0;
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        int value = SixBits(c);
        if (value < 0) {
            ++bad;
            value = 0;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
            // Keeps only the bits not yet put out: two characters give 12 bits, one byte leaves
            // and 4 bits wait.
            bits &= (1u << held) - 1u;
        }
    }
    if (unread != nullptr) *unread = bad;
    return bytes;
}

}  // namespace game
