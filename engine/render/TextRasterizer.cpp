/*
 * Breaks a text into lines and draws them into one picture. Render fetches a font, has BreakLines
 * cut the text, draws each line to a surface of its own and blits these onto a picture as wide as
 * the widest line. BreakLines takes one paragraph at a time and fills lines with the pieces from
 * BreakUnits, measuring with the same cached font handle that Render draws with. All sizes of a
 * face and weight share that handle, so the size set by the latest Font call is in force.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

// Where the CJK collection lives on Debian (fonts-noto-cjk).
constexpr const char* kFontDir = "/usr/share/fonts/opentype/noto/";

// The byte length of the UTF-8 sequence starting at s[i] (1 for a stray byte).
std::size_t SequenceLength(const std::string& s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string is shortened to the bytes left, so callers can
    // step by the result without running past the end.
    return std::min(n, s.size() - i);
}

char32_t Decode(const std::string& s, std::size_t i, std::size_t n) {
    auto c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c;
    // The mask drops the length bits of the first byte; each later byte adds six bits. For E3 81
    // 82, n is 3 and the mask 0x0F: 0x3, then 0xC1, then 0x3042.
    char32_t cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Kana and Han characters: a line may break before any of them.
bool BreaksAnywhere(char32_t cp) {
    // Hangul syllables (U+AC00 to U+D7A3) lie outside these ranges, so a Korean word stays whole
    // like a Latin one.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x303F);
}

// Punctuation that never starts a line; it stays with what comes before it.
bool NeverStartsLine(char32_t cp) {
    static constexpr char32_t kList[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'」', U'』', U'）', U'ー',
                                         U'…', U'ゃ', U'ゅ', U'ょ', U'っ', U'ャ', U'ュ', U'ョ', U'ッ', U',',
                                         U'.', U'!', U'?', U')', U':', U';'};
    return std::find(std::begin(kList), std::end(kList), cp) != std::end(kList);
}

// Splits a paragraph into the pieces a line may break between: a word with its
// trailing spaces, or one breakable CJK character.
std::vector<std::string> BreakUnits(const std::string& paragraph) {
    std::vector<std::string> units;
    std::string current;
    bool inSpaces = false;
    for (std::size_t i = 0; i < paragraph.size();) {
        std::size_t n = SequenceLength(paragraph, i);
        char32_t cp = Decode(paragraph, i, n);
        std::string ch = paragraph.substr(i, n);
        i += n;
        bool space = cp == U' ' || cp == U'\t';
        if (space) {
            current += ch;
            inSpaces = true;
            continue;
        }
        // A piece ends after spaces, before a CJK character, and after one, which is what the look
        // at the first character of current finds. Punctuation overrides all three: "日本。" gives
        // "日" and "本。".
        bool startsUnit = inSpaces || BreaksAnywhere(cp) ||
                          (!current.empty() && BreaksAnywhere(Decode(current, 0, SequenceLength(current, 0))));
        if (NeverStartsLine(cp)) startsUnit = false;
        if (startsUnit && !current.empty()) {
            units.push_back(current);
            current.clear();
        }
        current += ch;
        inSpaces = false;
    }
    if (!current.empty()) units.push_back(current);
    return units;
}

std::string TrimTrailingSpaces(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

}  // namespace

TextRasterizer::TextRasterizer() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Warning(std::string("Text: the font library did not start: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, open] : fonts_) {
        // Fonts must be closed before TTF_Quit; entries whose font never opened hold null.
        if (open.font != nullptr) TTF_CloseFont(open.font);
    }
    if (ttfReady_) TTF_Quit();
}

std::filesystem::path TextRasterizer::FontFile(bool bold) {
    std::filesystem::path dir = kFontDir;
    // Without the bold file the regular one serves, and the bold style set in Render thickens it.
    if (bold && std::filesystem::exists(dir / "NotoSansCJK-Bold.ttc")) return dir / "NotoSansCJK-Bold.ttc";
    return dir / "NotoSansCJK-Regular.ttc";
}

TTF_Font* TextRasterizer::Font(Text::Face face, int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    // Face 0 of the collection is the Japanese one (it has Latin and Hangul too), 1 the Korean one.
    int index = face == Text::Face::Korean ? 1 : 0;
    auto key = std::make_tuple(index, bold);
    // The key leaves the size out, so asking for another size changes the handle earlier callers
    // got. A font that failed to open is found here as null and is not tried again.
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        OpenFont& open = it->second;
        if (open.font != nullptr && open.pixelSize != pixelSize) {
            // On failure the recorded size stays as it was, so the next call tries to set the size
            // again.
            if (TTF_SetFontSize(open.font, pixelSize) != 0) return nullptr;
            open.pixelSize = pixelSize;
        }
        return open.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(FontFile(bold).c_str(), pixelSize, index);
    if (font == nullptr && !warned_) {
        warned_ = true;
        Log::Warning("Text: cannot open the font " + FontFile(bold).string() + ": " + TTF_GetError() +
                     "; texts are not drawn");
    }
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = {font, pixelSize};
    return font;
}

int TextRasterizer::Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    // A failed measurement counts as width 0, so the text is taken to fit.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> TextRasterizer::BreakLines(const TextLayout& layout) {
    std::vector<std::string> lines;
    TTF_Font* font = Font(layout.face, std::max(1, layout.pixelSize), layout.bold);
    std::size_t start = 0;
    // The <= lets a text ending in a line break yield a last empty line: "a\n" gives "a" and "".
    // An empty text gives one empty line.
    while (start <= layout.text.size()) {
        std::size_t end = layout.text.find('\n', start);
        if (end == std::string::npos) end = layout.text.size();
        std::string paragraph = layout.text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        start = end + 1;
        if (layout.wrapWidth <= 0 || font == nullptr) {
            lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (std::string& unit : BreakUnits(paragraph)) {
            std::string candidate = line + unit;
            // An empty line takes any piece, however wide, so no blank line is put before a long
            // word. Trailing spaces are left out of the measure and may hang over the edge.
            if (line.empty() || Width(font, TrimTrailingSpaces(candidate)) <= layout.wrapWidth) {
                line = std::move(candidate);
                continue;
            }
            lines.push_back(TrimTrailingSpaces(line));
            line = std::move(unit);
        }
        // A word wider than the line on its own is cut between characters.
        std::string rest = TrimTrailingSpaces(line);
        while (Width(font, rest) > layout.wrapWidth) {
            std::size_t cut = 0;
            for (std::size_t i = 0; i < rest.size();) {
                std::size_t n = SequenceLength(rest, i);
                // The first character is taken unmeasured, so each cut moves forward. With a wrap
                // width of 50 and characters 20 wide, "abcde" becomes "ab", "cd" and "e".
                if (cut > 0 && Width(font, rest.substr(0, i + n)) > layout.wrapWidth) break;
                i += n;
                cut = i;
            }
            // A single character wider than the line cannot be cut; it is kept whole, and the loop
            // ends.
            if (cut == 0 || cut >= rest.size()) break;
            lines.push_back(rest.substr(0, cut));
            rest = rest.substr(cut);
        }
        lines.push_back(rest);
    }
    return lines;
}

SDL_Surface* TextRasterizer::Render(const TextLayout& layout) {
    if (layout.text.empty() || layout.pixelSize <= 0) return nullptr;
    TTF_Font* font = Font(layout.face, layout.pixelSize, layout.bold);
    if (font == nullptr) return nullptr;
    // The style must be set before BreakLines, so that lines are measured in the style they are
    // drawn in.
    TTF_SetFontStyle(font, layout.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);

    std::vector<std::string> lines = BreakLines(layout);
    std::vector<SDL_Surface*> pictures;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* s = nullptr;
        if (!line.empty()) {
            SDL_Surface* raw = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (raw != nullptr) {
                s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(raw);
            }
        }
        if (s != nullptr) width = std::max(width, s->w);
        // Blank or failed lines are kept as null so that the index still gives the line's vertical
        // place.
        pictures.push_back(s);
    }
    int fontHeight = TTF_FontHeight(font);
    int step = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * layout.lineSpacing)));
    // BreakLines returns at least one line, so the subtraction cannot wrap. With a font height of
    // 40 and a step of 60, three lines need 40 + 60 * 2 = 160 pixels.
    int height = fontHeight + step * static_cast<int>(lines.size() - 1);
    SDL_Surface* out = nullptr;
    // When no line has a picture the width is 0 and the result is null, as for an empty text.
    if (width > 0 && height > 0) {
        out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (out != nullptr) {
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            SDL_Surface* s = pictures[i];
            if (s == nullptr) continue;
            // Copies the glyphs' alpha as it stands instead of mixing it with the background.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            // In a picture 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
            int x = layout.align == 0 ? 0 : layout.align == 2 ? width - s->w : (width - s->w) / 2;
            SDL_Rect dst{x, static_cast<int>(i) * step, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
        ++renderCount_;
    }
    for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    return out;
}

}  // namespace engine
