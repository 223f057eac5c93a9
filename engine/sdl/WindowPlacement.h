#pragma once
// Where the window was and how big, kept between runs in a one-line text file
// of the data folder ("x y width height fullscreen"). What is read is checked:
// an unreadable file, sizes outside 200..16384, or a place on no display now
// connected give no placement (or a centred one), never a lost window.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Rect.h"

namespace engine {

struct WindowPlacement {
    static constexpr const char* kFileName = "window.txt";
    static constexpr int kMinSide = 200;
    static constexpr int kMaxSide = 16384;
    static constexpr int kCentred = -1000000;  // x and y when the window is to be centred

    int x = kCentred;
    int y = kCentred;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    [[nodiscard]] static std::optional<WindowPlacement> Parse(const std::string& text);
    [[nodiscard]] std::string Text() const;
    // Centred instead when its top edge (the title bar) lies on none of the displays.
    [[nodiscard]] WindowPlacement OnDisplays(const std::vector<Rect>& displays) const;

    [[nodiscard]] static std::optional<WindowPlacement> Read(const std::filesystem::path& folder);
    bool Write(const std::filesystem::path& folder) const;
};

}  // namespace engine
