/*
 * Turns two XML collections and their pictures into lists of PackedPuzzle, each holding a grid cut
 * from a picture. The item loader reads the XML file and hands its text to LoadItemCatalogueText,
 * which takes squares from a single atlas and then checks stage counts and overlaps. The story
 * loader finds one picture per episode and slices it into equal cells. In both, the small parsers
 * throw, and the loop over the elements catches the exception and records it with the element's
 * number, so one bad element does not stop the rest.
 */
#include "tools/checker/Catalogue.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/checker/Picture.h"

namespace nonocheck {

namespace {

// Keeps empty items and spaces: "a,,b" gives three items, and an empty text gives one empty item.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    for (char c : text) {
        if (c == ',') {
            items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.push_back(item);
    return items;
}

// Accepts spaces around the number but nothing else after it: " 12 " is 12, while "12px" throws. A
// value too large for int is reported with the same message.
int ParseInt(const std::string& text, const char* what) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        throw std::invalid_argument(std::string(what) + " \"" + text + "\" is not a number");
    }
    while (used < text.size() && (text[used] == ' ' || text[used] == '\t')) ++used;
    if (used != text.size()) throw std::invalid_argument(std::string(what) + " \"" + text + "\" is not a number");
    return value;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not expanded again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

// Items after the third are ignored. The accepted range is that of a signed 16-bit number; whether
// the square fits the picture is not decided here.
std::vector<int> ParseSquare(const std::string& text) {
    auto items = Split(text);
    if (items.size() < 3) throw std::invalid_argument("square \"" + text + "\" has fewer than three numbers");
    std::vector<int> numbers;
    for (int i = 0; i < 3; ++i) {
        const int v = ParseInt(items[i], "square number");
        if (v < -32768 || v > 32767) throw std::invalid_argument("square number " + items[i] + " is out of range");
        numbers.push_back(v);
    }
    return numbers;
}

std::string ThirdItem(const std::string& text) {
    auto items = Split(text);
    if (items.size() < 3) throw std::invalid_argument("name list \"" + text + "\" has fewer than three items");
    return items[2];
}

Catalogue LoadItemCatalogue(const std::string& assetsDir) {
    const std::filesystem::path xmlPath = std::filesystem::path(assetsDir) / "Xml" / "nonolo.xml";
    // A missing file is not an error: the result has present false and no messages, unlike a file
    // that exists but cannot be opened.
    if (!std::filesystem::exists(xmlPath)) return {};
    std::ifstream file(xmlPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        Catalogue catalogue;
        catalogue.present = true;
        catalogue.errors.push_back("cannot read " + xmlPath.string());
        return catalogue;
    }
    return LoadItemCatalogueText(text.str(), (std::filesystem::path(assetsDir) / "Textures" / "nonolo.png").string());
}

// Takes the XML as text, so a catalogue can be checked without a file for it. Unreadable XML or an
// unreadable atlas ends the load with one error, since no puzzle could be cut.
Catalogue LoadItemCatalogueText(const std::string& xml, const std::string& atlasPath) {
    Catalogue catalogue;
    catalogue.present = true;
    pugi::xml_document doc;
    const auto parsed = doc.load_string(xml.c_str());
    if (!parsed) {
        catalogue.errors.push_back(std::string("Xml/nonolo is not well-formed XML: ") + parsed.description());
        return catalogue;
    }
    Picture atlas;
    try {
        atlas = LoadPng(atlasPath);
    } catch (const std::exception& e) {
        catalogue.errors.push_back(e.what());
        return catalogue;
    }
    const pugi::xml_node root = doc.document_element();
    int stages = 0;
    std::vector<int> perStage;
    int index = 0;
    for (pugi::xml_node node : root.children()) {
        // Elements without attributes are skipped and do not use up an index.
        if (node.type() != pugi::node_element || node.first_attribute().empty()) continue;
        std::vector<std::string> attrs;
        for (pugi::xml_attribute a : node.attributes()) attrs.emplace_back(a.value());
        const std::string where = "puzzle " + std::to_string(index);
        try {
            // Attributes are read by position, not by name: the second is the stage, the third the
            // square, the fourth the name list. Reordering them in the XML changes their meaning.
            if (attrs.size() < 4) throw std::invalid_argument("has fewer than four attributes");
            PackedPuzzle p;
            p.collection = "nonolo";
            p.index = index;
            const auto square = ParseSquare(attrs[2]);
            p.x = square[0];
            p.y = square[1];
            p.size = square[2];
            p.name = ThirdItem(attrs[3]);
            p.stage = ParseInt(attrs[1], "stage number");
            p.picture = "Textures/nonolo.png";
            // Stages must start at 1 and rise without gaps: after stage 3 only 3 or 4 is accepted.
            // After a jump to 5 the counter stays at 3, so the later elements of stage 5 are
            // refused as well.
            if (p.stage > stages + 1 || p.stage < stages || p.stage < 1) {
                throw std::invalid_argument("stage " + std::to_string(p.stage) + " comes after stage " + std::to_string(stages));
            }
            if (p.stage > stages) {
                ++stages;
                perStage.push_back(0);
            }
            // Counted before the cut, so a puzzle whose square cannot be cut still belongs to its
            // stage and causes no second error about the stage's size.
            ++perStage.back();
            p.grid = CutSquare(atlas, p.x, p.y, p.size);
            catalogue.puzzles.push_back(std::move(p));
        } catch (const std::exception& e) {
            catalogue.errors.push_back(where + ": " + e.what());
        }
        // Advances for failed elements too, so index and error text keep matching the position in
        // the XML.
        ++index;
    }
    if (stages != kItemStages) {
        catalogue.errors.push_back("holds " + std::to_string(stages) + " stages, the game lists " + std::to_string(kItemStages));
    }
    for (std::size_t s = 0; s < perStage.size(); ++s) {
        // An element refused before it was counted shows up here again: one bad square in a stage
        // of 18 also reports 17 puzzles.
        if (perStage[s] != kItemsPerStage) {
            catalogue.errors.push_back("stage " + std::to_string(s + 1) + " holds " + std::to_string(perStage[s]) + " puzzles, not " +
                                       std::to_string(kItemsPerStage));
        }
    }
    // Squares cut from one atlas must not share a pixel: a shared pixel
    // would tie two pictures together.
    for (std::size_t a = 0; a < catalogue.puzzles.size(); ++a) {
        for (std::size_t b = a + 1; b < catalogue.puzzles.size(); ++b) {
            const auto& p = catalogue.puzzles[a];
            const auto& q = catalogue.puzzles[b];
            // The squares are half-open, so neighbours may touch: x = 0 with size 5 covers 0 to 4
            // and does not meet a square at x = 5.
            if (p.x < q.x + q.size && q.x < p.x + p.size && p.y < q.y + q.size && q.y < p.y + p.size) {
                catalogue.errors.push_back("puzzles " + std::to_string(p.index) + " and " + std::to_string(q.index) + " overlap in the atlas");
            }
        }
    }
    return catalogue;
}

// The order matters, because the first existing file wins. The plain "{i}.png", whose path does
// not mention black, comes last.
const std::vector<std::string>& DefaultBlackPatterns() {
    static const std::vector<std::string> patterns = {
        "Textures/BigMap/Black/{i}.png", "Textures/BigMap/black/{i}.png", "Textures/BigMap/Black{i}.png",
        "Textures/BigMap/black{i}.png",  "Textures/BigMap/black_{i}.png", "Textures/BigMap/Black_{i}.png",
        "Textures/BigMap/{i}_black.png", "Textures/BigMap/{i}/black.png", "Textures/BigMap/{i}.png",
    };
    return patterns;
}

// Index runs on across all episodes, while stage holds the 0-based episode. Error handling follows
// the item loader, except that cells cut before a failure stay in the list.
Catalogue LoadStoryCatalogue(const std::string& assetsDir, const std::string& blackPattern) {
    namespace fs = std::filesystem;
    Catalogue catalogue;
    const fs::path xmlPath = fs::path(assetsDir) / "Xml" / "BigMap.xml";
    if (!fs::exists(xmlPath)) return catalogue;
    catalogue.present = true;
    pugi::xml_document doc;
    const auto parsed = doc.load_file(xmlPath.string().c_str());
    if (!parsed) {
        catalogue.errors.push_back(std::string("Xml/BigMap is not well-formed XML: ") + parsed.description());
        return catalogue;
    }
    auto pictureFor = [&](int episode, const std::string& named) -> std::string {
        auto expand = [&](const std::string& pattern) {
            // For the first episode "{i}" becomes 0 and "{n}" becomes 1.
            return Replace(Replace(pattern, "{i}", std::to_string(episode)), "{n}", std::to_string(episode + 1));
        };
        // An explicit pattern is final: its file is not looked up here and no other layout is
        // tried, so a wrong pattern surfaces when the picture is loaded.
        if (!blackPattern.empty()) return expand(blackPattern);
        // The element's first attribute may name its picture as a resource path.
        if (!named.empty() && fs::exists(fs::path(assetsDir) / (named + ".png"))) return named + ".png";
        for (const auto& pattern : DefaultBlackPatterns()) {
            const std::string rel = expand(pattern);
            if (fs::exists(fs::path(assetsDir) / rel)) return rel;
        }
        // An empty path tells the caller that no candidate exists.
        return {};
    };
    int episode = 0;
    int index = 0;
    for (pugi::xml_node node : doc.document_element().children()) {
        if (node.type() != pugi::node_element || node.first_attribute().empty()) continue;
        const std::string where = "episode " + std::to_string(episode);
        try {
            const pugi::xml_attribute cellAttr = node.first_attribute().next_attribute();
            if (cellAttr.empty()) throw std::invalid_argument("has no cell size attribute");
            const int cellSize = ParseInt(cellAttr.value(), "cell size");
            if (cellSize <= 0) throw std::invalid_argument("cell size " + std::to_string(cellSize) + " is not positive");
            // The title sits one level down, in the "eng" child of the episode's first child.
            const pugi::xml_node eng = node.first_child().select_node("./eng").node();
            if (eng.empty() || eng.first_attribute().empty()) throw std::invalid_argument("has no \"eng\" element with a title");
            const std::string title = eng.first_attribute().value();
            const std::string rel = pictureFor(episode, node.first_attribute().value());
            if (rel.empty()) throw std::invalid_argument("has no black-and-white picture");
            const Picture picture = LoadPng((fs::path(assetsDir) / rel).string());
            // The width alone sets the cell count for both directions: 100 pixels at cell size 20
            // give 5, hence 25 puzzles. A remainder narrower than a cell is dropped.
            const int count = picture.width / cellSize;
            if (count <= 0) throw std::invalid_argument("picture is narrower than one cell");
            for (int y = 0; y < count; ++y) {
                for (int x = 0; x < count; ++x) {
                    PackedPuzzle p;
                    p.collection = "BigMap";
                    p.index = index++;
                    p.stage = episode;
                    p.name = title + " (" + std::to_string(x) + " , " + std::to_string(y) + ")";
                    p.picture = rel;
                    p.x = x * cellSize;
                    p.y = y * cellSize;
                    p.size = cellSize;
                    p.grid = CutSquare(picture, p.x, p.y, p.size);
                    catalogue.puzzles.push_back(std::move(p));
                }
            }
        } catch (const std::exception& e) {
            catalogue.errors.push_back(where + ": " + e.what());
        }
        // Must advance after a failure as well, or later episodes would look for the wrong picture
        // number.
        ++episode;
    }
    return catalogue;
}

}  // namespace nonocheck
