// The story collection: big pictures read by position in the run's language,
// cut into numbered small puzzles row by row, their completion, and a broken
// collection refused with one error line naming file, line and fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "catalogue/BigMapData.h"
#include "catalogue/BigMapMgr.h"
#include "catalogue/MapMgr.h"
#include "engine/PictureLoader.h"
#include "catalogue/SettingMgr.h"
#include "catalogue/XmlLoader.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// Feeds small story collections to BigMapMgr and checks the puzzles, titles, sprites and log lines
// that come out. A read starts in one of two ways: creating the component reads through Resources,
// while ReadText parses a string and hands it to ReadMap. Pictures come from a map in the fixture,
// served by a PictureLoader callback. The puzzle count, the log, the failed-read counter, the
// overlay and the loader are shared beyond one manager, so they are reset around the reads. MapMgr
// is made first, because building a BigMapData numbers its small puzzles there.
constexpr int kEnglish = 1;
constexpr int kJapanese = 2;
constexpr int kKorean = 0;

class BigMaps : public ::testing::Test {
  protected:
    // Runs before each test. The failed-read counter is reset after MapMgr is made, so a test
    // counts only what its own reads add.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        mapMgr = engine::GameObject::Create("MapMgr")->AddComponent<MapMgr>();
        engine::Resources::Main().ResetFailedReads();
        // The fixture's pictures, by resource path; a path not listed is missing.
        pictures[std::string(BigMapMgr::BLACK_PATH) + "0"] = engine::Texture2D::Create(10, 10);
        // 26 is chosen to leave a rest: cells of 8 use 24 pixels and leave 2, and a cell of 27
        // does not fit at all.
        pictures[std::string(BigMapMgr::BLACK_PATH) + "1"] = engine::Texture2D::Create(26, 26);
        // The coloured pictures differ in size from the black ones on purpose. A grid of 2 for
        // picture 0 can come only from 10 / 5, as 48 / 5 would give 9.
        pictures[std::string(BigMapMgr::COLOR_PATH) + "0"] = engine::Texture2D::Create(48, 48);
        pictures[std::string(BigMapMgr::COLOR_PATH) + "1"] = engine::Texture2D::Create(48, 48);
        // The map is searched at each call, so a test can replace or erase a picture after SetUp
        // and the next read sees it. The callback holds this, so it must not outlive the fixture.
        engine::PictureLoader::Set([this](std::string_view path) {
            auto it = pictures.find(std::string(path));
            return it != pictures.end() ? it->second : nullptr;
        });
    }
    // The overlay and the loader belong to the process, not to the fixture. Without this the next
    // user of Resources would still see the test folder, and the loader would point into a
    // destroyed object.
    void TearDown() override {
        engine::Resources::Main().SetOverlay({});
        engine::PictureLoader::Set(nullptr);
    }
    // A manager whose own read at creation finds no collection (nothing registered).
    BigMapMgr* MakeReader() {
        BigMapMgr* mgr = engine::GameObject::Create("BigMapMgr")->AddComponent<BigMapMgr>();
        // A creation that finds no collection logs an error and counts a failed read. Both are
        // wiped here so that a test can ask for exactly one of each from its own ReadText.
        engine::Log::Clear();
        engine::Resources::Main().ResetFailedReads();
        return mgr;
    }
    // The name given to Parse is the one error lines start with. When the text does not parse,
    // ReadMap is not called and the manager keeps the state its creation left.
    bool ReadText(BigMapMgr* mgr, const std::string& text, int language = kEnglish) {
        auto document = XmlLoader::Parse("Xml/BigMap", text);
        return document && mgr->ReadMap(*document, language);
    }
    // Needs UseFixture first, since the text is found through the overlay. A missing text gives
    // false, the same as a refused one.
    bool ReadFixture(BigMapMgr* mgr, int language) {
        auto text = engine::Resources::Main().LoadText("Xml/BigMap");
        return text && ReadText(mgr, *text, language);
    }
    // Call it before making a manager that should read the fixture itself: the read happens during
    // creation.
    void UseFixture() {
        engine::Resources::Main().SetOverlay(std::filesystem::path(NONOGRAM_SOURCE_DIR) /
                                             "tests/fixtures/bigmap");
    }
    // Copies the texts of one level in log order, so the result stays valid after Log::Clear.
    [[nodiscard]] static std::vector<std::string> Lines(engine::LogLevel level) {
        std::vector<std::string> lines;
        for (const auto& line : engine::Log::Lines()) {
            if (line.level == level) lines.push_back(line.text);
        }
        return lines;
    }

    // Declared first so that it is built before SetUp makes objects and destroyed after the other
    // members.
    engine::Engine engine;
    MapMgr* mapMgr = nullptr;
    std::map<std::string, std::shared_ptr<engine::Texture2D>> pictures;
};

TEST_F(BigMaps, ReadsTheFixtureIntoPicturesOfNumberedSmallPuzzles) {
    UseFixture();
    // Two item puzzles registered before: the story numbers follow them.
    MapData item0("item", DataRect{0, 0, 5}, nullptr);
    // Constructing a MapData is enough to register it. These two take numbers 0 and 1, so the
    // first story puzzle gets 2.
    MapData item1("item", DataRect{0, 0, 5}, nullptr);
    BigMapMgr* mgr = engine::GameObject::Create("BigMapMgr")->AddComponent<BigMapMgr>();
    ASSERT_FALSE(mgr->loadFailed())
        << (Lines(engine::LogLevel::Error).empty() ? "" : Lines(engine::LogLevel::Error)[0]);
    EXPECT_EQ(engine::Resources::Main().failedReads(), 0);

    ASSERT_EQ(mgr->BigMapDatas().size(), 2u) << "the comment takes no page";
    const BigMapData& first = *mgr->BigMapDatas()[0];
    const BigMapData& second = *mgr->BigMapDatas()[1];
    EXPECT_EQ(first.CELL_SIZE, 5);
    EXPECT_EQ(first.MAX_CHILD_COUNT, 2);
    EXPECT_EQ(second.CELL_SIZE, 8) << "white space and a sign around the cell size";
    EXPECT_EQ(second.MAX_CHILD_COUNT, 3) << "26 pixels hold three whole cells of 8";
    // Compares pointers: the manager must hold the very picture the loader gave, not an equal one.
    EXPECT_EQ(first.TEXTURE2D, pictures["Textures/BigMap/Black/0"]);
    EXPECT_EQ(mgr->GetBlackSprite(1)->texture, pictures["Textures/BigMap/Black/1"]);
    EXPECT_EQ(mgr->GetColorSprite(0)->texture, pictures["Textures/BigMap/Color/0"]);
    // An index past the end or below zero gives null instead of failing, for sprites and big
    // pictures alike.
    EXPECT_EQ(mgr->GetColorSprite(2), nullptr);
    EXPECT_EQ(mgr->GetBlackSprite(-1), nullptr);
    EXPECT_EQ(mgr->GetBigMapData(2), nullptr);

    // Row by row from the top, left to right, one picture after the other.
    EXPECT_EQ(MapMgr::MAP_COUNT, 2 + 4 + 9);
    // A number is the picture's first number + row * side + column. In the second picture, (2, 2)
    // is 6 + 2 * 3 + 2 = 14.
    EXPECT_EQ(first.GetMapData(0, 0)->NUMBER, 2);
    EXPECT_EQ(first.GetMapData(1, 0)->NUMBER, 3);
    EXPECT_EQ(first.GetMapData(0, 1)->NUMBER, 4);
    EXPECT_EQ(second.GetMapData(0, 0)->NUMBER, 6);
    EXPECT_EQ(second.GetMapData(2, 2)->NUMBER, 14);
    // Looks the 13 story puzzles up through MapMgr, so a puzzle's place in its list must equal its
    // NUMBER.
    for (int n = 2; n < 15; ++n) EXPECT_EQ(mapMgr->GetMapData(n)->NUMBER, n);
    EXPECT_EQ(second.GetMapData(2, 1)->NAME, "(2 , 1)");
    // The column comes first: x = 2 * 8 = 16 and y = 1 * 8 = 8, counted from the top left.
    EXPECT_EQ(second.GetMapData(2, 1)->DATA_RECT, (DataRect{16, 8, 8}));
    EXPECT_EQ(second.GetMapData(2, 1)->TOTAL_TEXTURE2D, second.TEXTURE2D);
    EXPECT_EQ(second.GetMapData(3, 0), nullptr);
    EXPECT_EQ(second.GetMapData(0, -1), nullptr);

    // The 26-pixel picture leaves 2 pixels unused: read, with a warning that says so.
    std::vector<std::string> warnings;
    // rfind with position 0 is a starts-with test. It keeps warnings about other things out of the
    // count; picture 0 adds none, as 10 pixels are exactly two cells of 5.
    for (const std::string& line : Lines(engine::LogLevel::Warning)) {
        if (line.rfind("Xml/BigMap", 0) == 0) warnings.push_back(line);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Xml/BigMap: line 13: big picture 1", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("not used"), std::string::npos) << warnings[0];
}

TEST_F(BigMaps, TitlesAndStoriesComeFromTheRunsLanguage) {
    UseFixture();
    struct Case {
        int language;
        const char* name0;
        const char* info0;
        const char* name1;
    };
    const Case cases[] = {
        {kEnglish, "First", "The first \"story\".", "Second"},
        {kJapanese, "一", "最初の物語", "二"},
        {kKorean, "첫째", "첫 번째 이야기", "둘째"},
        {7, "첫째", "첫 번째 이야기", "둘째"},  // any other index reads Korean
    };
    for (const Case& c : cases) {
        BigMapMgr* mgr = MakeReader();
        // The overlay is already on, so creation has read the collection once. The size of 2 below
        // therefore also shows that a second read replaces the pictures and does not add to them.
        ASSERT_TRUE(ReadFixture(mgr, c.language)) << c.language;
        ASSERT_EQ(mgr->BigMapDatas().size(), 2u);
        EXPECT_EQ(mgr->BigMapDatas()[0]->MAP_NAME, c.name0) << c.language;
        EXPECT_EQ(mgr->BigMapDatas()[0]->MAP_INFO, c.info0) << c.language;
        EXPECT_EQ(mgr->BigMapDatas()[1]->MAP_NAME, c.name1)
            << c.language << ": the first attribute only";
        engine::Object::Destroy(mgr->gameObject());
        // A frame follows Destroy so that the old manager's removal is not left over for the next
        // language.
        engine.Frame(1.0f / 60.0f);
    }

    // Made in the managers' order, the device's language decides.
    engine::Device::Main().SetLanguage("ja");
    // SettingMgr has to be made after the device language is set and before BigMapMgr, whose read
    // at creation uses the language chosen by then.
    engine::GameObject::Create("SettingMgr")->AddComponent<SettingMgr>();
    BigMapMgr* mgr = engine::GameObject::Create("BigMapMgr")->AddComponent<BigMapMgr>();
    // Device is shared between tests, so the language is put to "en" before the first ASSERT,
    // which could leave the test early.
    engine::Device::Main().SetLanguage("en");
    ASSERT_FALSE(mgr->loadFailed());
    EXPECT_EQ(mgr->BigMapDatas()[0]->MAP_NAME, "一");
}

TEST_F(BigMaps, GridCountsWholeCellsAndSmallPuzzlesCutTheirOwnSquare) {
    // Whole-number division: 480 / 48 = 10, and 500 / 48 is also 10. A picture smaller than a cell
    // gives 0, and so does a cell size of 0, which must not reach the division.
    EXPECT_EQ(BigMapData::ChildCountOf(480, 480, 48), 10);
    EXPECT_EQ(BigMapData::ChildCountOf(500, 500, 48), 10) << "the last 20 pixels are not used";
    EXPECT_EQ(BigMapData::ChildCountOf(47, 47, 48), 0);
    EXPECT_EQ(BigMapData::ChildCountOf(48, 48, 0), 0);

    // Column 3, row 1 with cells of 24: pixels 72 to 95 from the left, 24 to 47 from the top.
    auto picture = engine::Texture2D::Create(120, 120);
    const engine::Color32 mark{1, 2, 3, 255};
    // Row 24 from the top is texture row 119 - 24 = 95, and row 47 is 72. The mark at x = 96 lies
    // in column 4, since 96 / 24 = 4, and must not show up in this puzzle.
    picture->SetPixel32(72, 119 - 24, mark);  // its top-left pixel (texture rows count up)
    picture->SetPixel32(95, 119 - 47, mark);  // its bottom-right pixel
    picture->SetPixel32(96, 119 - 24, mark);  // the next square's
    BigMapData big(picture, "name", "info", 24);
    ASSERT_EQ(big.MAX_CHILD_COUNT, 5);
    MapData* child = big.GetMapData(3, 1);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->NAME, "(3 , 1)");
    EXPECT_EQ(child->DATA_RECT, (DataRect{72, 24, 24}));
    // Row 1 of a grid 5 wide: 1 * 5 + 3 = 8. This holds only while no other puzzle was registered
    // before the picture.
    EXPECT_EQ(child->NUMBER, 5 + 3);
    ColorGrid colors;
    MapMgr::GetMapColors(*child->TOTAL_TEXTURE2D, child->DATA_RECT, colors);
    ASSERT_EQ(colors.size(), 24);
    int filled = 0;
    for (int y = 0; y < 24; ++y) {
        // A cell counts as filled when its alpha is not 0. Two filled cells mean both corners were
        // cut and the neighbour's mark was left out.
        for (int x = 0; x < 24; ++x) filled += colors.at(y, x).a != 0.0f ? 1 : 0;
    }
    EXPECT_EQ(filled, 2);
    // The grid is read as (row, column) with row 0 at the bottom, so the top-left cell is (23, 0).
    EXPECT_NE(colors.at(23, 0).a, 0.0f) << "top-left cell";
    EXPECT_NE(colors.at(0, 23).a, 0.0f) << "bottom-right cell";
}

TEST_F(BigMaps, CompletedOnceEverySmallPuzzleIsFinishedAndStaysSo) {
    BigMapData big(engine::Texture2D::Create(10, 10), "name", "info", 5);
    for (int y = 0; y < 2; ++y) {
        // Finishes three of the four puzzles and leaves (1, 1) open, so one unfinished puzzle must
        // be enough to hold the picture back.
        for (int x = 0; x < 2; ++x) big.GetMapData(x, y)->SetIsCompleted(!(x == 1 && y == 1));
    }
    EXPECT_FALSE(big.CheckCompleted());
    EXPECT_FALSE(big.IsCompleted());
    big.GetMapData(1, 1)->SetIsCompleted(true);
    EXPECT_TRUE(big.CheckCompleted());
    // A fresh count would now find an open puzzle, so the true below can only be the remembered
    // result.
    big.GetMapData(0, 0)->SetIsCompleted(false);
    EXPECT_TRUE(big.CheckCompleted()) << "once true it stays true";
    EXPECT_TRUE(big.IsCompleted());
}

TEST_F(BigMaps, BrokenCollectionsAreRefusedWithOneLineNamingFileLineAndFault) {
    struct Case {
        const char* name;
        std::string text;
        // Counted from 1, as the error line prints it.
        int line;
        const char* fault;
        // Has a default because nearly all cases read English; the one with a missing language
        // asks for Japanese, which its text lacks.
        int language = kEnglish;
    };
    const std::string texts = "<t><eng n=\"E\">e</eng><jap n=\"J\">j</jap><kor n=\"K\">k</kor></t>";
    const std::string ok = "<p a=\"\" c=\"5\">" + texts + "</p>\n";
    const std::vector<Case> cases = {
        {"not xml", "<r>\n" + ok + "<p a=\"1\"\n</r>", 4, "not well-formed"},
        {"two roots", "<r>\n" + ok + "</r>\n<r/>", 4, "more than one root"},
        {"no big pictures", "<r>\n<!-- only a comment -->\n</r>", 1, "no big pictures"},
        {"one attribute", "<r>\n" + ok + "<p c=\"5\">" + texts + "</p>\n</r>", 3,
         "two attributes (its name and "
         "cell size), found 1"},
        {"no attributes", "<r>\n<p>" + texts + "</p>\n</r>", 2, "found 0"},
        {"no wrapper", "<r>\n<p a=\"\" c=\"5\"/>\n</r>", 2, "first child is not the element"},
        {"text before the wrapper", "<r>\n<p a=\"\" c=\"5\">words" + texts + "</p>\n</r>", 2,
         "first child"},
        {"language missing", "<r>\n<p a=\"\" c=\"5\">\n<t><eng n=\"E\">e</eng></t></p>\n</r>", 3,
         "no \"jap\" element", kJapanese},
        {"language without title", "<r>\n<p a=\"\" c=\"5\"><t>\n<eng>e</eng></t></p>\n</r>", 3,
         "\"eng\" element has no title attribute"},
        {"cell size not a number", "<r>\n<p a=\"\" c=\"5x\">" + texts + "</p>\n</r>", 2,
         "attribute c=\"5x\" is not a cell size"},
        {"cell size empty", "<r>\n<p a=\"\" c=\"\">" + texts + "</p>\n</r>", 2,
         "is not a cell size"},
        {"cell size beyond int", "<r>\n<p a=\"\" c=\"99999999999\">" + texts + "</p>\n</r>", 2,
         "is not a cell size"},
        {"cell size zero", "<r>\n<p a=\"\" c=\"0\">" + texts + "</p>\n</r>", 2,
         "cell size 0 is outside 5 to 40"},
        {"cell size negative", "<r>\n<p a=\"\" c=\"-5\">" + texts + "</p>\n</r>", 2,
         "cell size -5 is outside 5 to 40"},
        {"cell size 4", "<r>\n<p a=\"\" c=\"4\">" + texts + "</p>\n</r>", 2,
         "cell size 4 is outside 5 to 40"},
        {"cell size 41", "<r>\n<p a=\"\" c=\"41\">" + texts + "</p>\n</r>", 2,
         "cell size 41 is outside 5 to 40 (the side of its puzzles)"},
        {"fewer black pictures", "<r>\n" + ok + ok + ok + "</r>", 4,
         "big picture 2: the black-and-white picture Textures/BigMap/Black/2 is missing"},
        {"picture smaller than a cell", "<r>\n" + ok + "<p a=\"\" c=\"27\">" + texts + "</p>\n</r>",
         3, "(26 x 26) is smaller than one cell of 27 pixels"},
        {"picture too short", "<r>\n<p a=\"\" c=\"5\">" + texts + "</p>\n" + ok + "</r>", 2,
         "(10 x 6) is too short for 2 rows of 5-pixel squares"},
        {"colour picture missing", "<r>\n" + ok + ok + "</r>", 3,
         "the coloured picture Textures/BigMap/Color/1"},
    };
    for (const Case& c : cases) {
        // The count and the list are reset together, because numbers are used as places in that
        // list. Each case then starts from 0, whatever the one before it did.
        MapMgr::MAP_COUNT = 0;
        mapMgr->list_MapInfo.clear();
        // A width of 10 gives 2 columns of 5, so the square grid needs 10 rows of pixels, and 6
        // are too few.
        if (std::string(c.name) == "picture too short")
            pictures["Textures/BigMap/Black/0"] = engine::Texture2D::Create(10, 6);
        if (std::string(c.name) == "colour picture missing")
            pictures.erase("Textures/BigMap/Color/1");
        BigMapMgr* mgr = MakeReader();
        EXPECT_FALSE(ReadText(mgr, c.text, c.language)) << c.name;
        // A copy taken before the probe parse further down, which may log an error of its own.
        const std::vector<std::string> errors = Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        const std::string& e = errors.front();
        const std::string where = "Xml/BigMap: line " + std::to_string(c.line) + ": ";
        EXPECT_EQ(e.rfind(where, 0), 0u) << c.name << ": " << e;
        EXPECT_NE(e.find(c.fault), std::string::npos) << c.name << ": " << e;
        // Several cases put a good picture ahead of the broken one, so 0 here means a refused
        // collection registers none of its puzzles, not even the good ones.
        EXPECT_EQ(MapMgr::MAP_COUNT, 0) << c.name << ": nothing registered";
        EXPECT_TRUE(mgr->BigMapDatas().empty()) << c.name;
        EXPECT_TRUE(mgr->loadFailed()) << c.name;
        // Only text that parses gets as far as ReadMap, so the failed-read count is checked for
        // those cases alone.
        if (XmlLoader::Parse("probe", c.text)) {
            EXPECT_EQ(engine::Resources::Main().failedReads(), 1) << c.name;
        }
        engine::Object::Destroy(mgr->gameObject());
        engine.Frame(1.0f / 60.0f);
        // Puts back the two pictures a case may have changed or erased, so the order of the cases
        // does not matter.
        pictures["Textures/BigMap/Black/0"] = engine::Texture2D::Create(10, 10);
        pictures["Textures/BigMap/Color/1"] = engine::Texture2D::Create(48, 48);
        engine::Log::Clear();
    }
}

TEST_F(BigMaps, SuppliedSpritesMustCoverTheirWholePicture) {
    BigMapMgr* mgr = MakeReader();
    auto picture = engine::Texture2D::Create(10, 10);
    // Covers 5 of the 10 pixels across, while the coloured sprite below covers its whole picture,
    // so the single error must be about the black one.
    mgr->_BlackSprites = {engine::Sprite::Create(picture, engine::Rect(0, 0, 5, 10))};
    mgr->_ColorSprites = {engine::Sprite::Create(picture, engine::Rect(0, 0, 10, 10))};
    EXPECT_FALSE(ReadText(mgr, "<r>\n<p a=\"\" c=\"5\"><t><eng n=\"E\">e</eng></t></p>\n</r>"));
    ASSERT_EQ(Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(Lines(engine::LogLevel::Error)[0].find(
                  "line 2: big picture 0: its black-and-white sprite covers only"),
              std::string::npos)
        << Lines(engine::LogLevel::Error)[0];

    // Supplied sprites are used as they are: no picture is loaded.
    engine::PictureLoader::Set(nullptr);
    // Only the black sprite is replaced; the coloured one set above stays. The same manager is
    // read again, so a refused read must not keep a later one from succeeding.
    mgr->_BlackSprites = {engine::Sprite::Create(picture, engine::Rect(0, 0, 10, 10))};
    EXPECT_TRUE(ReadText(mgr, "<r>\n<p a=\"\" c=\"5\"><t><eng n=\"E\">e</eng></t></p>\n</r>"));
    EXPECT_EQ(mgr->BigMapDatas().size(), 1u);
    // 10 / 5 = 2, so 2 * 2 puzzles. The count would be higher if the refused read had registered
    // any.
    EXPECT_EQ(MapMgr::MAP_COUNT, 4);
}

TEST_F(BigMaps, MissingCollectionFailsStartUp) {
    engine::Resources::Main().SetOverlay(std::filesystem::path(NONOGRAM_BINARY_DIR) /
                                         "no-such-folder");
    const auto root = engine::Resources::Main().root();
    // The overlay and the root both point to a folder that does not exist, so the collection
    // cannot be found in either.
    engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_BINARY_DIR) /
                                      "no-such-folder");
    BigMapMgr* mgr = engine::GameObject::Create("BigMapMgr")->AddComponent<BigMapMgr>();
    // Put back right after the creation and before any check: TearDown resets the overlay but not
    // the root.
    engine::Resources::Main().SetRoot(root);
    EXPECT_TRUE(mgr->loadFailed());
    EXPECT_GE(engine::Resources::Main().failedReads(), 1);
    EXPECT_EQ(MapMgr::MAP_COUNT, 0);
    ASSERT_FALSE(Lines(engine::LogLevel::Error).empty());
    EXPECT_NE(Lines(engine::LogLevel::Error)[0].find("Xml/BigMap"), std::string::npos);
}

}  // namespace
}  // namespace game
