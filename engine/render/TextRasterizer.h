#pragma once
// Turns a text into a picture: white glyphs whose alpha is their coverage, so
// the renderer tints them with the text's colour without drawing them again.
// Lines break at spaces and between any two CJK characters (Japanese and
// Korean texts have no spaces where they may break), and at "\n".

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Text.h"

namespace engine {

struct TextLayout {
    std::string text;
    int pixelSize = 32;
    Text::Face face = Text::Face::Default;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 for no wrapping
    // Horizontal placement of each line inside the picture: 0 left, 1 centre, 2 right.
    int align = 1;
    float lineSpacing = 1.0f;

    bool operator==(const TextLayout&) const = default;
};

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The font file the faces come from (a collection: face 0 Japanese, 1 Korean).
    [[nodiscard]] static std::filesystem::path FontFile(bool bold);

    // A new ARGB8888 surface the caller frees, or null for an empty text or when
    // no font could be opened (logged once).
    [[nodiscard]] SDL_Surface* Render(const TextLayout& layout);
    // The lines a layout breaks into (for tests and the renderer's measuring).
    [[nodiscard]] std::vector<std::string> BreakLines(const TextLayout& layout);

    // Pictures made so far (a text that does not change is not made again).
    [[nodiscard]] int renderCount() const { return renderCount_; }

private:
    TTF_Font* Font(Text::Face face, int pixelSize, bool bold);
    int Width(TTF_Font* font, const std::string& text);

    bool ttfReady_ = false;
    bool warned_ = false;
    // One open font per face and weight, set to each size as it is asked for:
    // an open CJK face holds its tables (hundreds of kilobytes), and a run asks
    // for well over a hundred sizes as screens scale.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    std::map<std::tuple<int, bool>, OpenFont> fonts_;
    int renderCount_ = 0;
};

}  // namespace engine
