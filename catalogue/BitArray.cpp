/*
 * Packs and unpacks bits with the same pair of expressions, i / 8 for the byte and i % 8 for the
 * shift, so ToBytes and FromBytes must change together.
 */
#include "catalogue/BitArray.h"

#include <algorithm>

namespace game {

BitArray BitArray::FromBytes(const std::vector<std::uint8_t>& bytes) {
    BitArray result(bytes.size() * 8);
    for (std::size_t i = 0; i < result.bits_.size(); ++i) {
        result.bits_[i] = ((bytes[i / 8] >> (i % 8)) & 1u) != 0;
    }
    return result;
}

void BitArray::Set(std::size_t index, bool value) {
    if (index >= bits_.size()) {
        // Clearing a bit past the end changes nothing, because Get already reads it as false.
        if (!value) return;
        // Grows to whole bytes: index 17 gives 24 bits.
        Widen((index / 8 + 1) * 8);
    }
    bits_[index] = value;
}

void BitArray::Widen(std::size_t length) {
    if (length > bits_.size()) bits_.resize(length, false);
}

void BitArray::Or(const BitArray& other) {
    Widen(other.Length());
    for (std::size_t i = 0; i < other.bits_.size(); ++i) {
        if (other.bits_[i]) bits_[i] = true;
    }
}

std::vector<std::uint8_t> BitArray::ToBytes() const {
    // The empty case is separate because size() - 1 would wrap around.
    const std::size_t count = bits_.empty() ? 1 : (bits_.size() - 1) / 8 + 1;
    std::vector<std::uint8_t> bytes(count, 0);
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        if (bits_[i]) bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (1u << (i % 8)));
    }
    return bytes;
}

}  // namespace game
