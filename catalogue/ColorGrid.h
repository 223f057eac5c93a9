#pragma once
// A square grid of colours indexed [y, x] (row counted from the bottom, then
// column): the solution colours of a board.

#include <vector>

#include "engine/Color.h"

namespace game {

class ColorGrid {
public:
    ColorGrid() = default;
    explicit ColorGrid(int size) : size_(size), cells_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {}

    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] const engine::Color& at(int y, int x) const { return cells_[Index(y, x)]; }
    engine::Color& at(int y, int x) { return cells_[Index(y, x)]; }

private:
    [[nodiscard]] std::size_t Index(int y, int x) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x);
    }
    int size_ = 0;
    std::vector<engine::Color> cells_;
};

}  // namespace game
