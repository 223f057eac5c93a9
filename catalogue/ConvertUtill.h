#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) between bytes
// and text, for the completion record and the saved-boards file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ConvertUtill {
public:
    [[nodiscard]] static std::string ByteToString(const std::vector<std::uint8_t>& bytes);
    // The bytes, or nullopt when the text is not valid padded Base64 (a wrong
    // length, a character outside the alphabet, misplaced "=").
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> StringToByte(std::string_view text);
    // The bytes a damaged text still holds, for a record that must lose as little
    // as it can: a character outside the alphabet (or a "=" before the end) reads
    // as six zero bits, so only its own bits are lost and the rest stay in place;
    // a group cut short gives the whole bytes it has. `unread` counts the
    // characters that did not read.
    [[nodiscard]] static std::vector<std::uint8_t> StringToByteLenient(std::string_view text, std::size_t* unread);
};

}  // namespace game
