// The sprite list is what screen builders name sprites by; it must match the committed PNGs
// exactly, and every PNG must be drawn at twice its listed design size.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Compares the tab-separated sprites.txt with the PNG files next to it. ReadList turns the text
// into entries and leaves bad lines recognisable, PngSize reads a picture's dimensions straight
// from its header, and the first test uses both to match list and folder in either direction. The
// second test looks only at the listed names and checks that the sets of pictures belonging
// together are complete. It relies on the first to prove that a listed name has a file.
const fs::path kUi = fs::path(NONOGRAM_SOURCE_DIR) / "assets" / "Textures" / "UI";

struct Entry {
    std::string name;
    int width = 0;
    int height = 0;
    std::string meaning;
};

// Returns one entry per line that is neither blank nor a comment. A file that cannot be opened
// gives an empty list.
std::vector<Entry> ReadList() {
    std::vector<Entry> entries;
    std::ifstream in(kUi / "sprites.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) {
            fields.push_back(field);
        }
        Entry e;
        // Fields are name, size, an unread third one and meaning. A trailing tab adds no field, so
        // a line with an empty meaning at its end has three and counts as malformed.
        if (fields.size() == 4) {
            e.name = fields[0];
            e.meaning = fields[3];
            const auto x = fields[1].find('x');
            // "48x32" gives 48 and 32; without an "x" both stay 0 and fail the size checks.
            if (x != std::string::npos) {
                e.width = std::stoi(fields[1].substr(0, x));
                e.height = std::stoi(fields[1].substr(x + 1));
            }
        }
        // A malformed line is still added, with an empty name, so that the test can report it
        // instead of losing it.
        entries.push_back(e);
    }
    return entries;
}

// Width and height from a PNG's IHDR chunk; {0, 0} when the file is not a PNG.
std::array<uint32_t, 2> PngSize(const fs::path& path) {
    // The first 24 bytes suffice: signature (8), chunk length (4), chunk type (4), width (4) and
    // height (4). A shorter or missing file leaves the stream failed.
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature.begin(), signature.end(), head.begin()) ||
        std::string(head.begin() + 12, head.begin() + 16) != "IHDR") {
        return {0, 0};
    }
    // PNG stores numbers with the high byte first: 00 00 01 2C is 256 + 44 = 300. Widening before
    // the shift keeps a high byte of 0x80 or more out of the sign bit.
    auto be = [&](size_t at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
               uint32_t{head[at + 3]};
    };
    return {be(16), be(20)};
}

TEST(Sprites, ListMatchesTheFilesAtTwiceTheDesignSize) {
    const std::vector<Entry> entries = ReadList();
    ASSERT_FALSE(entries.empty());
    std::set<std::string> listed;
    for (const Entry& e : entries) {
        ASSERT_FALSE(e.name.empty()) << "malformed line in sprites.txt";
        EXPECT_TRUE(listed.insert(e.name).second) << "listed twice: " << e.name;
        EXPECT_GT(e.width, 0) << e.name;
        EXPECT_GT(e.height, 0) << e.name;
        EXPECT_FALSE(e.meaning.empty()) << e.name;
        const auto size = PngSize(kUi / (e.name + ".png"));
        EXPECT_EQ(size[0], static_cast<uint32_t>(2 * e.width)) << e.name;
        EXPECT_EQ(size[1], static_cast<uint32_t>(2 * e.height)) << e.name;
    }
    // The reverse direction: a PNG directly in this folder needs an entry, while other extensions,
    // such as the list itself, are passed over.
    for (const auto& f : fs::directory_iterator(kUi)) {
        if (f.path().extension() == ".png") {
            EXPECT_TRUE(listed.count(f.path().stem().string())) << "not in sprites.txt: " << f.path().filename();
        }
    }
}

TEST(Sprites, EveryStatefulButtonHasAllItsPictures) {
    // Screens swap these in pairs (SpriteSwap, interactable buttons); a missing half would
    // leave a button without its pressed or inactive look.
    std::set<std::string> names;
    for (const Entry& e : ReadList()) {
        names.insert(e.name);
    }
    for (const char* padName : {"pad_up", "pad_down", "pad_left", "pad_right", "pad_o", "pad_x", "pad_center"}) {
        const std::string pad = padName;
        EXPECT_TRUE(names.count(pad + "_on") && names.count(pad + "_off")) << pad;
    }
    for (const char* buttonName : {"btn_undo", "btn_redo", "btn_hint", "btn_reward"}) {
        for (const char* state : {"_normal", "_pressed", "_inactive"}) {
            const std::string name = std::string(buttonName) + state;
            EXPECT_TRUE(names.count(name)) << name;
        }
    }
    for (const char* single : {"switch_track_on", "switch_track_off", "switch_knob", "page_dot_on",
                              "page_dot_off", "cup_glass", "cup_water", "saved_mark", "pen_stroke",
                              "complete_frame", "life_heart", "logo_en", "logo_ja", "logo_ko"}) {
        EXPECT_TRUE(names.count(single)) << single;
    }
    for (int stage = 0; stage < 20; ++stage) {
        // Numbers are padded to two digits: stage 7 is cup_stage_07, stage 12 is cup_stage_12.
        const std::string cup = std::string("cup_stage_") + (stage < 10 ? "0" : "") + std::to_string(stage);
        EXPECT_TRUE(names.count(cup)) << cup;
    }
}

}  // namespace
