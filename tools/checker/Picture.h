#pragma once
// RGBA pictures read and written through libpng, and the cut of a puzzle's
// square out of a picture: a cell is filled exactly when its pixel's alpha is
// not 0, however faint, the same test the board makes.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/checker/Puzzle.h"

namespace nonocheck {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row-major from the top row, 4 bytes a pixel

    [[nodiscard]] std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// Throws std::runtime_error with the file's name on any failure.
[[nodiscard]] Picture LoadPng(const std::string& path);
void SavePng(const std::string& path, const Picture& picture);

// The size × size square whose top-left pixel is (x, y), y counted down from
// the picture's top edge. Throws std::out_of_range when it leaves the picture.
[[nodiscard]] Grid CutSquare(const Picture& picture, int x, int y, int size);
// The whole picture as one puzzle.
[[nodiscard]] Grid WholePicture(const Picture& picture);

}  // namespace nonocheck
