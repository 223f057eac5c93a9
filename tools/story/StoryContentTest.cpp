// Checks that the committed story resources fit together the way the game reads them: the
// episodes of Xml/BigMap with their pictures, the epilogue captions with their pictures and
// the intro's texts with its pictures.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Tests that tie three story XML files to the PNG files they depend on, using the committed assets
// in the source tree. Each test loads its document through LoadRoot, collects the relevant nodes
// in document order and uses a node's position as the number of its picture file or folder.
// ReadPngSize reads just the header, so pictures are checked for presence and size, not for their
// pixels. Counts are asserted before anything is indexed, which stops a test early when a document
// failed to load.
const fs::path kAssets = fs::path(NONOGRAM_SOURCE_DIR) / "assets";
// Used directly as XML element names, so they must match the spelling in the files.
const std::array<const char*, 3> kLanguages = {"eng", "jap", "kor"};
constexpr int kEpisodes = 20;

struct PngSize {
    int width = 0;
    int height = 0;
};

// Width and height from the PNG header; {0, 0} when the file is missing or not a PNG.
PngSize ReadPngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the IHDR chunk: 4 bytes of length, 4 of type,
    // then width at offset 16 and height at 20. That makes 24 bytes enough, and a shorter file
    // fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
    static const std::array<unsigned char, 8> magic = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (size_t i = 0; i < magic.size(); ++i) {
        if (head[i] != magic[i]) return {};
    }
    auto be32 = [&](size_t at) {
        // Each byte is widened to unsigned 32 bits before shifting, so a high first byte cannot
        // shift into the sign of an int. The bytes 00 00 01 90 give 256 + 144 = 400.
        return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                                (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
    };
    return {be32(16), be32(20)};
}

// The caller owns the document because the returned node is only a handle into it and must not
// outlive it. A failed load is recorded without stopping; the caller then gets an empty root and
// fails its own count assertion.
pugi::xml_node LoadRoot(pugi::xml_document& doc, const std::string& name) {
    const pugi::xml_parse_result result = doc.load_file((kAssets / "Xml" / (name + ".xml")).c_str());
    EXPECT_TRUE(result) << name << ": " << result.description();
    return doc.document_element();
}

std::vector<std::string> Split(const std::string& text, char sep) {
    // Starts with one part, so there is always one more part than separators: "a/b" gives two,
    // "a//b" gives three with an empty middle, and an empty text gives one empty part.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == sep) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::vector<pugi::xml_node> ElementsWithAttributes(pugi::xml_node root) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node n : root.children()) {
        // Nodes that are skipped do not take up an index, so positions in the result serve as
        // episode numbers.
        if (n.type() == pugi::node_element && n.first_attribute()) out.push_back(n);
    }
    return out;
}

TEST(StoryContent, EveryEpisodeHasItsTextsAndPictures) {
    pugi::xml_document doc;
    const pugi::xml_node root = LoadRoot(doc, "BigMap");
    const auto episodes = ElementsWithAttributes(root);
    // Has to be an ASSERT, since the loop indexes episodes up to this count.
    ASSERT_EQ(episodes.size(), static_cast<size_t>(kEpisodes));
    int smallPuzzles = 0;
    for (int i = 0; i < kEpisodes; ++i) {
        SCOPED_TRACE("episode " + std::to_string(i));
        const pugi::xml_node ep = episodes[static_cast<size_t>(i)];
        // The game reads attribute 1 as the cell size and the languages under the first child.
        const pugi::xml_attribute cellAttr = ep.first_attribute().next_attribute();
        ASSERT_TRUE(cellAttr);
        const int cell = cellAttr.as_int();
        EXPECT_TRUE(cell == 5 || cell == 10) << cell;
        for (const char* lang : kLanguages) {
            // The relative path matches only direct children of the episode's first child, not
            // deeper elements of the same name.
            const pugi::xml_node text = ep.first_child().select_node((std::string("./") + lang).c_str()).node();
            ASSERT_TRUE(text) << lang;
            ASSERT_TRUE(text.first_attribute()) << lang;
            EXPECT_FALSE(std::string(text.first_attribute().value()).empty()) << lang;
            EXPECT_FALSE(std::string(text.text().get()).empty()) << lang;
        }
        const PngSize black = ReadPngSize(kAssets / "Textures/BigMap/Black" / (std::to_string(i) + ".png"));
        const PngSize color = ReadPngSize(kAssets / "Textures/BigMap/Color" / (std::to_string(i) + ".png"));
        // Size 0 means missing or not a PNG. Without stopping here, the square and remainder
        // checks below would pass on zeros.
        ASSERT_GT(black.width, 0);
        EXPECT_EQ(black.width, black.height);
        EXPECT_EQ(black.width % cell, 0) << "the last column of small puzzles would be cut short";
        // Small puzzles along one side: a picture 50 pixels wide with cell size 5 gives 10, and so
        // adds 100 to the total.
        const int perSide = black.width / cell;
        EXPECT_GE(perSide, 5);
        EXPECT_LE(perSide, 10);
        smallPuzzles += perSide * perSide;
        ASSERT_GT(color.width, 0);
        EXPECT_EQ(color.width, color.height);
    }
    // The per-side limits alone would allow 20 * 25 = 500 to 20 * 100 = 2000 puzzles. This
    // narrower range holds the average at 50 to 75 per episode.
    EXPECT_GE(smallPuzzles, 1000);
    EXPECT_LE(smallPuzzles, 1500);
}

TEST(StoryContent, EpilogueHasOneCaptionPerPictureInEveryLanguage) {
    pugi::xml_document doc;
    const pugi::xml_node root = LoadRoot(doc, "Epliogue");
    std::vector<pugi::xml_node> episodes;
    for (pugi::xml_node n : root.children()) {
        // Elements count here with or without attributes, unlike in the episode test.
        if (n.type() == pugi::node_element) episodes.push_back(n);
    }
    ASSERT_EQ(episodes.size(), static_cast<size_t>(kEpisodes));
    for (int i = 0; i < kEpisodes; ++i) {
        SCOPED_TRACE("episode " + std::to_string(i));
        // Pictures 0, 1, ... of the episode's column, all as wide as the first one.
        std::vector<PngSize> pictures;
        for (int k = 0;; ++k) {
            const PngSize size = ReadPngSize(kAssets / "Textures/Epilogue" / std::to_string(i) / (std::to_string(k) + ".png"));
            // Counting ends at the first missing number. With files 0, 1 and 3 only two pictures
            // are seen, so a gap shows up as a caption mismatch.
            if (size.width == 0) break;
            pictures.push_back(size);
        }
        // Also guarantees that front() below has an element.
        ASSERT_GE(pictures.size(), 2u);
        ASSERT_LE(pictures.size(), 4u);
        for (const PngSize& p : pictures) EXPECT_EQ(p.width, pictures.front().width);
        for (const char* lang : kLanguages) {
            const pugi::xml_node node = episodes[static_cast<size_t>(i)].child(lang);
            ASSERT_TRUE(node) << lang;
            // One text holds all captions of an episode, separated by slashes, so a caption cannot
            // contain a slash itself. A doubled or trailing slash yields an empty caption, which
            // the loop below reports.
            const auto captions = Split(node.text().get(), '/');
            EXPECT_EQ(captions.size(), pictures.size()) << lang;
            for (const std::string& c : captions) EXPECT_FALSE(c.empty()) << lang;
        }
    }
}

TEST(StoryContent, IntroHasATextForEveryPicture) {
    pugi::xml_document doc;
    const pugi::xml_node root = LoadRoot(doc, "Intro");
    // The expected counts are fixed here, so adding an intro picture with its text means raising
    // the number too.
    const struct {
        const char* element;
        const char* folder;
        size_t count;
    } parts[] = {{"Scroll", "Textures/Intro/Scroll", 5}, {"Page", "Textures/Intro/Page", 4}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.element);
        std::vector<pugi::xml_node> texts;
        for (pugi::xml_node t : root.child(part.element).children("Text")) texts.push_back(t);
        ASSERT_EQ(texts.size(), part.count);
        for (size_t k = 0; k < texts.size(); ++k) {
            // Text k belongs to picture k, so reordering the Text elements would pair them with
            // other pictures without failing this check.
            EXPECT_GT(ReadPngSize(kAssets / part.folder / (std::to_string(k) + ".png")).width, 0) << k;
            for (const char* lang : kLanguages) {
                EXPECT_FALSE(std::string(texts[k].child(lang).text().get()).empty()) << k << " " << lang;
            }
        }
    }
    // The closing page carries the intro's fixed line, the same as the one shown on screen.
    const pugi::xml_node last = root.child("Page").last_child();
    // Compared exactly, including the line break and the space after it. A missing element reads
    // as an empty string in pugixml, so it fails the comparison instead of passing a null pointer.
    EXPECT_STREQ(last.child("eng").text().get(), "Unlock the puzzle\n and connect the two");
    EXPECT_STREQ(last.child("kor").text().get(), "퍼즐을 풀어\n두 사람을 이어주세요");
}

}  // namespace
