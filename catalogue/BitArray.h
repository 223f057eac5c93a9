#pragma once
// A fixed-length array of bits with the completion record's byte form: byte k
// holds bits 8k to 8k + 7, the lowest-numbered bit in the least significant bit.
// Reading a bit past the end gives false; writing one widens the array first.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class BitArray {
public:
    BitArray() = default;
    // `length` bits, all clear.
    explicit BitArray(std::size_t length) : bits_(length, false) {}
    // 8 bits per byte, lowest bit first.
    [[nodiscard]] static BitArray FromBytes(const std::vector<std::uint8_t>& bytes);

    [[nodiscard]] std::size_t Length() const { return bits_.size(); }
    [[nodiscard]] bool Get(std::size_t index) const { return index < bits_.size() && bits_[index]; }
    void Set(std::size_t index, bool value);
    // Grows to at least `length` bits (new bits clear); never shrinks.
    void Widen(std::size_t length);
    // this |= other, in place; the result is as long as the longer of the two.
    void Or(const BitArray& other);
    // (length − 1) / 8 + 1 bytes (one zero byte for an empty array).
    [[nodiscard]] std::vector<std::uint8_t> ToBytes() const;

private:
    std::vector<bool> bits_;
};

}  // namespace game
