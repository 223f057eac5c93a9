/*
 * Moves pictures between PNG files and memory through libpng's simplified API, and reduces their
 * alpha channel to a Grid. Loading and saving both use tightly packed RGBA, the layout that Alpha
 * indexes. The cuts read only alpha, so colour plays no part in the puzzle.
 */
#include "tools/checker/Picture.h"

#include <png.h>

#include <stdexcept>

namespace nonocheck {

Picture LoadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error("cannot read picture " + path + ": " + image.message);
    }
    // Must be set between the two read calls: it makes libpng convert the file to four bytes a
    // pixel, and PNG_IMAGE_SIZE depends on it. A 10 x 4 picture gets 160 bytes.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot decode picture " + path + ": " + message);
    }
    return picture;
}

void SavePng(const std::string& path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // libpng is not told the buffer's length, so rgba must hold width * height * 4 bytes.
    if (png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write picture " + path + ": " + image.message);
    }
}

Grid CutSquare(const Picture& picture, int x, int y, int size) {
    // Alpha does no bounds check, so the square is tested first. Touching the edge is allowed: in
    // a width of 20, x 15 with size 5 fits and x 16 does not.
    if (size <= 0 || x < 0 || y < 0 || x + size > picture.width || y + size > picture.height) {
        throw std::out_of_range("square (" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(size) +
                                ") leaves the " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " picture");
    }
    Grid grid(size, size);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) grid.Set(i, j, picture.Alpha(x + i, y + j) != 0);
    }
    return grid;
}

Grid WholePicture(const Picture& picture) {
    Grid grid(picture.width, picture.height);
    for (int j = 0; j < picture.height; ++j) {
        for (int i = 0; i < picture.width; ++i) grid.Set(i, j, picture.Alpha(i, j) != 0);
    }
    return grid;
}

}  // namespace nonocheck
