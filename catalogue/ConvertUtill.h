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
};

}  // namespace game
