#include "engine/render/PictureFile.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// The size a PNG file claims in its header (signature, then the IHDR chunk),
// read before anything is decoded; false with the reason when the file is no
// PNG or claims no size.
bool ReadPngSize(const std::filesystem::path& file, long long* width, long long* height, std::string* why) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *why = "cannot open it";
        return false;
    }
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        !std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        *why = "not a PNG picture";
        return false;
    }
    auto word = [&head](std::size_t at) {
        return (static_cast<long long>(head[at]) << 24) | (static_cast<long long>(head[at + 1]) << 16) |
               (static_cast<long long>(head[at + 2]) << 8) | static_cast<long long>(head[at + 3]);
    };
    *width = word(16);
    *height = word(20);
    return true;
}

// Whether the file's header claims a size a picture may have; otherwise one
// line naming the file.
bool HeaderAllows(const std::filesystem::path& file, long long* claimedWidth = nullptr,
                  long long* claimedHeight = nullptr) {
    long long width = 0, height = 0;
    std::string why;
    if (!ReadPngSize(file, &width, &height, &why)) {
        Log::Warning("Picture: cannot read " + file.string() + ": " + why);
        return false;
    }
    if (width <= 0 || height <= 0 || width > PictureFile::kMaxStripSide || height > PictureFile::kMaxStripSide ||
        width * height > PictureFile::kMaxSide * PictureFile::kMaxSide) {
        Log::Error("Picture: " + file.string() + " claims " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels, more than a picture of " + std::to_string(PictureFile::kMaxSide) + " x " +
                   std::to_string(PictureFile::kMaxSide) + " holds or a side outside 1 to " +
                   std::to_string(PictureFile::kMaxStripSide) + ": not read");
        return false;
    }
    if (claimedWidth != nullptr) *claimedWidth = width;
    if (claimedHeight != nullptr) *claimedHeight = height;
    return true;
}

// The picture of a file whose header was checked.
std::shared_ptr<Texture2D> Decode(const std::filesystem::path& file) {
    // Decoded straight into the texture's pixels as RGBA bytes, whatever the
    // file holds (palette, grey, 16 bits, interlaced), bottom row first: the
    // file's top row is the texture's last.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.string().c_str()) == 0) {
        Log::Warning("Picture: cannot read " + file.string() + ": " + image.message);
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    const auto w = static_cast<std::size_t>(image.width);
    const auto h = static_cast<std::size_t>(image.height);
    std::vector<Color32> pixels(w * h);
    static_assert(sizeof(Color32) == 4, "four bytes a pixel, red first");
    if (png_image_finish_read(&image, nullptr, pixels.data(), -static_cast<png_int_32>(w * 4), nullptr) == 0) {
        Log::Warning("Picture: cannot read " + file.string() + ": " + image.message);
        png_image_free(&image);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(static_cast<int>(w), static_cast<int>(h), std::move(pixels));
    texture->name = file.stem().string();
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> PictureFile::Load(const std::filesystem::path& file) {
    return HeaderAllows(file) ? Decode(file) : nullptr;
}

std::shared_ptr<Texture2D> PictureFile::LoadResource(std::string_view path) {
    return Resources::Main().LoadPicture(path, [path](const std::filesystem::path& file) {
        // The picture can be read from its file again, so a renderer that holds
        // its own copy may free the pixels.
        auto readAgain = [file](int w, int h) {
            return [file, w, h] {
                std::shared_ptr<Texture2D> again = Load(file);
                if (!again || again->width() != w || again->height() != h) return std::vector<Color32>{};
                return std::move(*again).TakePixels();
            };
        };
        // A big picture is only looked at now and decoded when first needed.
        long long width = 0, height = 0;
        if (!HeaderAllows(file, &width, &height)) return std::shared_ptr<Texture2D>();
        if (width * height > Resources::kKeptPixels) {
            const int w = static_cast<int>(width), h = static_cast<int>(height);
            auto texture = Texture2D::Deferred(w, h, readAgain(w, h));
            texture->name = std::string(path);
            texture->Apply();
            return texture;
        }
        auto texture = Decode(file);
        if (!texture) return texture;
        texture->name = std::string(path);
        texture->SetPixelSource(readAgain(texture->width(), texture->height()));
        return texture;
    });
}

bool PictureFile::ProbeResource(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::Main().FindPicture(path);
    return file && HeaderAllows(*file);
}

void PictureFile::Install() { PictureLoader::Set(&LoadResource, &ProbeResource); }

}  // namespace engine
