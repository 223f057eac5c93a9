/*
 * Converts a window placement to one line of text and back, and recentres one that could not be
 * grabbed. Parse checks the sizes but not the position, so a placement that was read still has to
 * go through OnDisplays with the current displays.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>
#include <sstream>

#include "engine/AtomicFile.h"

namespace engine {

std::optional<WindowPlacement> WindowPlacement::Parse(const std::string& text) {
    std::istringstream in(text);
    WindowPlacement p;
    int full = 0;
    if (!(in >> p.x >> p.y >> p.width >> p.height >> full)) return std::nullopt;
    std::string rest;
    // Anything but whitespace after the fifth number rejects the text; the newline Text adds is
    // fine.
    if (in >> rest) return std::nullopt;
    if (p.width < kMinSide || p.width > kMaxSide || p.height < kMinSide || p.height > kMaxSide) return std::nullopt;
    if (full != 0 && full != 1) return std::nullopt;
    p.fullScreen = full == 1;
    return p;
}

std::string WindowPlacement::Text() const {
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height) +
           " " + (fullScreen ? "1" : "0") + "\n";
}

WindowPlacement WindowPlacement::OnDisplays(const std::vector<Rect>& displays) const {
    // At least 64 x 16 of the title bar must be on one display to grab it.
    const Rect bar{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), 16.0f};
    for (const Rect& d : displays) {
        // Negative when the two don't overlap. On a display spanning 0 to 1920, a window at x 1880
        // and 800 wide shows 1920 - 1880 = 40, too little; at 1856 it shows 64 and stays.
        const float w = std::min(bar.x + bar.width, d.x + d.width) - std::max(bar.x, d.x);
        const float h = std::min(bar.y + bar.height, d.y + d.height) - std::max(bar.y, d.y);
        // The bar is exactly 16 high, so its full height must be on this display.
        if (w >= 64.0f && h >= 16.0f) return *this;
    }
    WindowPlacement centred = *this;
    centred.x = kCentred;
    centred.y = kCentred;
    return centred;
}

std::optional<WindowPlacement> WindowPlacement::Read(const std::filesystem::path& folder) {
    const std::optional<std::string> text = AtomicFile::Read(folder / kFileName);
    if (!text) return std::nullopt;
    return Parse(*text);
}

bool WindowPlacement::Write(const std::filesystem::path& folder) const {
    return AtomicFile::Write(folder / kFileName, Text());
}

}  // namespace engine
