// The item catalogue: reading it by attribute position into numbered puzzles
// and stages, refusing a catalogue that breaks its shape with one error line,
// and the registry's lookups.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/MapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "engine/PictureLoader.h"
#include "catalogue/XmlLoader.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/PictureFile.h"

namespace game {
namespace {

// GoogleTest builds a new fixture for each test, so the tests get their own engine, atlas and
// MapMgr. The MapMgr is made in SetUp, ahead of any puzzle, because a MapData built without the
// trailing true enters itself in the registry and takes the next number.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // The size decides which squares the reader accepts: with 64 columns and 32 rows, a square
        // of side 5 fits at x 59 but not at x 60, since 60 + 5 = 65.
        atlas = engine::Texture2D::Create(64, 32);
        // Texture rows count from the bottom, so the top row of a 32-row atlas is y 31, while
        // catalogue squares count y from the top.
        atlas->SetPixel32(0, 31, {9, 9, 9, 255});  // top-left pixel of the atlas
        mapMgr = engine::GameObject::Create("MapMgr")->AddComponent<MapMgr>();
        // The counter belongs to the shared Resources object, so it is cleared here and a test
        // that checks failedReads counts its own reads alone.
        engine::Resources::Main().ResetFailedReads();
    }
    void TearDown() override {
        // The overlay and the picture loader are global and outlive the fixture. Left set, they
        // would feed one test's files and pictures to the next. The resource root is not put back
        // here, so a test that changes it restores it itself.
        engine::Resources::Main().SetOverlay({});
        engine::PictureLoader::Set(nullptr);
    }
    // Hands the reader the small atlas and MAX_STAGE empty cup slots directly, so squares can be
    // checked against known bounds without a picture file.
    NormalMapMgr* MakeReader() {
        return engine::GameObject::Create("NormalMapMgr")->AddComponentWith<NormalMapMgr>([this](NormalMapMgr& m) {
            m.atlas = atlas;
            m.cups.resize(NormalMapMgr::MAX_STAGE);
        });
    }
    // Reads a catalogue given as text (the reader made without one).
    bool ReadText(NormalMapMgr* mgr, const std::string& text) {
        // The name given to Parse is the one that error lines begin with. A text that is not
        // well-formed yields no document, and the && then stops before the dereference, so false
        // covers both a parse failure and a refused catalogue.
        auto document = XmlLoader::Parse("Xml/nonolo", text);
        return document && mgr->ReadCatalogue(*document);
    }
    // Copies the text of error lines and leaves out other levels, so warnings do not disturb the
    // tests that expect exactly one error.
    [[nodiscard]] static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& line : engine::Log::Lines()) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Engine engine;
    std::shared_ptr<engine::Texture2D> atlas;
    MapMgr* mapMgr = nullptr;
};

TEST_F(Catalogue, ReadsTheFixtureByPositionIntoNumberedPuzzlesAndStages) {
    engine::Resources::Main().SetOverlay(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "tests/fixtures/catalogue");
    // The loader has to be in place before the reader is added, because the reader loads while it
    // is being created: loadFailed is checked straight afterwards, with no frame in between. Paths
    // other than the atlas get a blank 4 by 4 picture, which is enough for the cups.
    engine::PictureLoader::Set([this](std::string_view path) {
        return path == NormalMapMgr::ATLAS_PATH ? atlas : engine::Texture2D::Create(4, 4);
    });
    NormalMapMgr* mgr = engine::GameObject::Create("NormalMapMgr")->AddComponent<NormalMapMgr>();
    ASSERT_FALSE(mgr->loadFailed()) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(engine::Resources::Main().failedReads(), 0);

    ASSERT_EQ(MapMgr::MAP_COUNT, 5) << "comments take no number";
    ASSERT_EQ(mgr->MaxStage(), 3) << "two puzzles of stage 3 make one stage";
    // The stages hold 2, 1 and 2 puzzles, which adds up to the five registered. Puzzle numbers run
    // on across stages: 0 and 1, then 2, then 3 and 4.
    EXPECT_EQ(mgr->stages()[0].Count(), 2);
    EXPECT_EQ(mgr->stages()[1].Count(), 1);
    EXPECT_EQ(mgr->stages()[2].Count(), 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mapMgr->GetMapData(i)->NUMBER, i);
    const MapData* first = mapMgr->GetMapData(0);
    EXPECT_EQ(first->NAME, "  coffee cup") << "the third item, untrimmed";
    EXPECT_EQ(mapMgr->GetMapData(1)->DATA_RECT, (DataRect{5, 0, 10})) << "spaces after commas";
    EXPECT_EQ(mapMgr->GetMapData(3)->DATA_RECT, (DataRect{40, 12, 20}));
    EXPECT_EQ(first->TOTAL_TEXTURE2D, atlas);
    // The stage index counts from 0, so 2 selects the third stage. Its position 1 is puzzle number
    // 4, and position 2 is past its end and gives null.
    mgr->SetStageNum(2);
    EXPECT_EQ(mgr->GetCurMap(1)->NAME, "tart");
    EXPECT_EQ(mgr->GetCurMap(2), nullptr);
    EXPECT_NE(mgr->GetCupSprite(0), nullptr);
    EXPECT_EQ(mgr->GetCupSprite(20), nullptr);
}

TEST_F(Catalogue, ShownNameIsTheItemOfTheRunsLanguageWhileNameStaysTheThird) {
    const std::string text =
        "<nonolo><Map id=\"0\" stage=\"1\" rect=\"0,0,5\" name=\"창문,窓,Window\"/>"
        "<Map id=\"1\" stage=\"1\" rect=\"5,0,5\" name=\"컵,カップ,Cup,extra\"/></nonolo>";
    struct Case {
        int language;
        const char* first;
        const char* second;
    };
    // The language picks an item by a fixed table and not by its own value: 0 takes the first
    // name, 1 the third and 2 the second. An unknown language such as 7 falls back to the first.
    // The fourth item, "extra", is never chosen.
    const Case cases[] = {{0, "창문", "컵"}, {1, "Window", "Cup"}, {2, "窓", "カップ"}, {7, "창문", "컵"}};
    for (const Case& c : cases) {
        // The count and the list are separate state and both go back to empty. Otherwise the
        // second round would number its puzzles from 2 instead of 0.
        MapMgr::MAP_COUNT = 0;
        mapMgr->list_MapInfo.clear();
        NormalMapMgr* mgr = MakeReader();
        auto document = XmlLoader::Parse("Xml/nonolo", text);
        ASSERT_TRUE(document && mgr->ReadCatalogue(*document, c.language)) << c.language;
        mgr->SetStageNum(0);
        EXPECT_EQ(mgr->GetCurMap(0)->ShownName(), c.first) << c.language;
        EXPECT_EQ(mgr->GetCurMap(1)->ShownName(), c.second) << c.language;
        EXPECT_EQ(mgr->GetCurMap(0)->NAME, "Window") << c.language;
        // The old reader is destroyed and a frame is run before the next round makes its own.
        engine::Object::Destroy(mgr->gameObject());
        engine.Frame(1.0f / 60.0f);
    }
    // The trailing true builds a record outside the registry. Its name contains a comma but is one
    // plain name here, not a list to be split.
    MapData story("(2 , 0)", DataRect{0, 0, 5}, atlas, true);
    EXPECT_EQ(story.ShownName(), "(2 , 0)") << "a puzzle with one name shows it";
}

TEST_F(Catalogue, SpriteOfASquareAtTheTopIsCutFromTheTopRows) {
    MapData data("top", DataRect{0, 0, 5}, atlas);
    auto sprite = data.Sprite();
    ASSERT_TRUE(sprite);
    // The catalogue's y is measured from the top and the sprite's from the bottom, so the square
    // at y 0 with side 5 becomes 32 - 0 - 5 = 27.
    EXPECT_EQ(sprite->rect, engine::Rect(0, 27, 5, 5));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    // This compares the pointers, so a second sprite with equal contents would fail.
    EXPECT_EQ(data.Sprite(), sprite) << "made once and kept";
}

TEST_F(Catalogue, TutorialRecordIsNotRegistered) {
    MapData first("a", DataRect{0, 0, 5}, atlas);
    MapData howTo("dog", DataRect{0, 0, 5}, atlas, true);
    EXPECT_EQ(MapMgr::MAP_COUNT, 1);
    // The unregistered record also reads NUMBER 0, the same as the first real puzzle, so NUMBER
    // alone does not tell whether a record is in the registry.
    EXPECT_EQ(howTo.NUMBER, 0);
    EXPECT_EQ(mapMgr->list_MapInfo.size(), 1u);
}

TEST_F(Catalogue, LookupsByNumberAreBoundsChecked) {
    MapData a("a", DataRect{0, 0, 5}, atlas);
    MapData b("b", DataRect{0, 0, 5}, atlas);
    // The registry hands back the address of the record itself, not a copy, so a MapData must stay
    // where it is while it can be looked up.
    EXPECT_EQ(mapMgr->GetMapData(1), &b);
    // With two puzzles the valid numbers are 0 and 1, so 2 is the first one past the end and 32767
    // is the largest signed 16-bit value.
    for (int bad : {-1, 2, 700, 32767}) EXPECT_EQ(mapMgr->GetMapData(bad), nullptr) << bad;
    // The runner's puzzle choice takes only registered numbers.
    ASSERT_TRUE(engine::GameHooks::selectPuzzle());
    EXPECT_FALSE(engine::GameHooks::selectPuzzle()(2));
    EXPECT_FALSE(engine::GameHooks::selectPuzzle()(-1));
    // A refused choice returns false and leaves the current puzzle as it was, here still null.
    EXPECT_EQ(mapMgr->CurMapData(), nullptr);
    EXPECT_TRUE(engine::GameHooks::selectPuzzle()(1));
    EXPECT_EQ(mapMgr->CurMapData(), &b);
    mapMgr->SaveLocalCompleteData(5);  // a stale number is ignored
    mapMgr->SaveLocalCompleteData(1);
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_FALSE(a.IsCompleted());
}

TEST_F(Catalogue, CompletedStagesAreCountedNotPuzzles) {
    NormalMapMgr* mgr = MakeReader();  // its own read at creation finds no catalogue here
    ASSERT_TRUE(ReadText(mgr, R"(<nonolo>
        <Map a="" s="1" r="0,0,5" n="x,y,a"/><Map a="" s="1" r="0,0,5" n="x,y,b"/>
        <Map a="" s="2" r="0,0,5" n="x,y,c"/><Map a="" s="2" r="0,0,5" n="x,y,d"/>
        <Map a="" s="3" r="0,0,5" n="x,y,e"/></nonolo>)"));
    // Stage 1 holds numbers 0 and 1, stage 2 holds 2 and 3, and stage 3 holds 4. Marking 0, 1 and
    // 4 therefore finishes three puzzles but two stages.
    for (int n : {0, 1, 4}) mapMgr->GetMapData(n)->SetIsCompleted(true);
    EXPECT_EQ(mgr->GetCompletedCount(), 2) << "stages 1 and 3";
    // The argument is an index from 0, so 1 means stage 2, where nothing is finished.
    EXPECT_EQ(mgr->GetStageCompleteCount(1), 0);
    EXPECT_EQ(mgr->GetStageCompleteCount(0), 2);
    // A position past the end of a stage throws, unlike the registry's GetMapData, which returns
    // null.
    EXPECT_THROW((void)mgr->stages()[0].Item(2), std::out_of_range);
    // A stage without puzzles counts as complete, so code that asks this must not take it as proof
    // that something was played.
    EXPECT_TRUE(NormalMapStage().IsComplete());
}

TEST_F(Catalogue, BrokenShapesAreRefusedWithOneLineNamingFileLineAndFault) {
    // The line counts from 1 within the text, and the fault is a fragment to be found in the
    // message, not the whole of it.
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* fault;
    };
    const std::string ok = "<Map a=\"\" s=\"1\" r=\"0,0,5\" n=\"x,y,a\"/>\n";
    const std::vector<Case> cases = {
        {"not xml", "<nonolo>\n" + ok + "<Map a=\"1\"\n</nonolo>", 4, "not well-formed"},  // where the parser stops
        {"three attributes", "<nonolo>\n" + ok + "<Map a=\"\" s=\"1\" r=\"0,0,5\"/>\n</nonolo>", 3, "four attributes, found 3"},
        {"element without attributes", "<nonolo>\n<Map/>\n</nonolo>", 2, "four attributes, found 0"},
        {"two numbers", "<nonolo>\n" + ok + ok + "<Map a=\"\" s=\"1\" r=\"0,0\" n=\"x,y,a\"/>\n</nonolo>", 4,
         "fewer than three numbers"},
        {"number does not parse", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"0,1x,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "y \"1x\""},
        {"beyond 16 bits", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"40000,0,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "16-bit"},
        {"two names", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"0,0,5\" n=\"x,y\"/>\n</nonolo>", 2, "fewer than three items"},
        {"stage not a number", "<nonolo>\n<Map a=\"\" s=\"one\" r=\"0,0,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "not a stage number"},
        {"first stage skipped", "<nonolo>\n<Map a=\"\" s=\"2\" r=\"0,0,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "skips stage 1"},
        {"stage skipped", "<nonolo>\n" + ok + "<Map a=\"\" s=\"3\" r=\"0,0,5\" n=\"x,y,a\"/>\n</nonolo>", 3, "skips stage 2"},
        {"stage zero", "<nonolo>\n<Map a=\"\" s=\"0\" r=\"0,0,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "below 1"},
        {"stages descend",
         "<nonolo>\n" + ok + "<Map a=\"\" s=\"2\" r=\"0,0,5\" n=\"x,y,a\"/>\n" + ok + "</nonolo>", 4, "must ascend"},
        {"square right of the atlas", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"60,0,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "outside the atlas"},
        {"square below the atlas", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"0,30,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "outside the atlas"},
        {"negative corner", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"-1,0,5\" n=\"x,y,a\"/>\n</nonolo>", 2, "outside the atlas"},
        {"empty square", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"0,0,0\" n=\"x,y,a\"/>\n</nonolo>", 2, "side 0 is outside 5 to 40"},
        {"side 4", "<nonolo>\n" + ok + "<Map a=\"\" s=\"1\" r=\"0,0,4\" n=\"x,y,a\"/>\n</nonolo>", 3,
         "side 4 is outside 5 to 40"},
        {"side 41", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"0,0,41\" n=\"x,y,a\"/>\n</nonolo>", 2,
         "side 41 is outside 5 to 40"},
        {"side 256", "<nonolo>\n<Map a=\"\" s=\"1\" r=\"0,0,256\" n=\"x,y,a\"/>\n</nonolo>", 2,
         "side 256 is outside 5 to 40"},
        {"no puzzles", "<nonolo/>", 1, "no puzzles"},
        {"only comments", "<nonolo>\n<!-- none yet -->\n</nonolo>", 1, "no puzzles"},
        {"other root", "<catalogue>\n" + ok + "</catalogue>", 1, "the root element is <catalogue>, not <nonolo>"},
        {"other element", "<nonolo>\n" + ok + "<puzzle a=\"\" s=\"1\" r=\"0,0,5\" n=\"x,y,a\"/>\n</nonolo>", 3,
         "an element <puzzle> where a <Map> puzzle is expected"},
    };
    for (const Case& c : cases) {
        // Numbering starts again from 0, so the check below that nothing was registered is about
        // this case alone.
        MapMgr::MAP_COUNT = 0;
        mapMgr->list_MapInfo.clear();
        NormalMapMgr* mgr = MakeReader();
        engine::Log::Clear();  // its own read at creation finds no catalogue here
        EXPECT_FALSE(ReadText(mgr, c.text)) << c.name;
        const std::vector<std::string> errors = Errors();
        // An assertion and not an expectation, because front() on an empty list is undefined.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        const std::string& e = errors.front();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with this prefix.
        EXPECT_EQ(e.rfind("Xml/nonolo: line " + std::to_string(c.line) + ": ", 0), 0u) << c.name << ": " << e;
        EXPECT_NE(e.find(c.fault), std::string::npos) << c.name << ": " << e;
        // Several cases have a good puzzle ahead of the broken one, such as "three attributes". It
        // must not be registered either: a read takes the whole catalogue or nothing.
        EXPECT_EQ(MapMgr::MAP_COUNT, 0) << c.name << ": nothing registered";
        EXPECT_EQ(mgr->MaxStage(), 0) << c.name;
        engine::Object::Destroy(mgr->gameObject());
        engine.Frame(1.0f / 60.0f);
    }
}

TEST_F(Catalogue, MissingCatalogueOrAtlasFailsStartUp) {
    // No catalogue at all under an empty overlay and root.
    engine::Resources::Main().SetOverlay(std::filesystem::path(NONOGRAM_BINARY_DIR) / "no-such-folder");
    // The root is shared and TearDown does not restore it, so it is kept here and put back once
    // the first reader has been checked.
    const auto root = engine::Resources::Main().root();
    engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_BINARY_DIR) / "no-such-folder");
    NormalMapMgr* missing = MakeReader();
    EXPECT_TRUE(missing->loadFailed());
    EXPECT_GE(engine::Resources::Main().failedReads(), 1);
    engine::Resources::Main().SetRoot(root);

    // A readable catalogue but no atlas picture.
    engine::Resources::Main().SetOverlay(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "tests/fixtures/catalogue");
    // The first half leaves failed reads and error lines behind. Both are cleared so that the
    // exact counts of 1 below belong to the missing atlas.
    engine::Resources::Main().ResetFailedReads();
    engine::Log::Clear();
    engine::Object::Destroy(missing->gameObject());
    engine.Frame(1.0f / 60.0f);
    // Unlike MakeReader, this hands over no atlas, so the reader has to load the picture itself.
    NormalMapMgr* noAtlas = engine::GameObject::Create("NormalMapMgr")->AddComponent<NormalMapMgr>();
    EXPECT_TRUE(noAtlas->loadFailed());
    EXPECT_EQ(engine::Resources::Main().failedReads(), 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("Textures/nonolo is missing"), std::string::npos) << Errors().front();
}

TEST_F(Catalogue, ThePackedCatalogueReadsAsTwentyStagesOfEighteen) {
    const auto root = engine::Resources::Main().root();
    engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets");
    engine::PictureFile::Install();
    NormalMapMgr* mgr = engine::GameObject::Create("NormalMapMgr")->AddComponent<NormalMapMgr>();
    // Put back before the first assertion, because a failed ASSERT leaves the test at once and
    // later tests would then read from the assets folder.
    engine::Resources::Main().SetRoot(root);
    ASSERT_FALSE(mgr->loadFailed()) << (Errors().empty() ? "" : Errors().front());
    ASSERT_TRUE(mgr->atlas);
    EXPECT_EQ(mgr->MaxStage(), NormalMapMgr::MAX_STAGE);
    for (const NormalMapStage& stage : mgr->stages()) EXPECT_EQ(stage.Count(), NormalMapStage::MAX_COUNT);
    // With the twenty stages of eighteen in the test's name this comes to 360. Together with the
    // full count in each stage it shows that no puzzle is registered outside a stage.
    EXPECT_EQ(MapMgr::MAP_COUNT, NormalMapMgr::MAX_STAGE * NormalMapStage::MAX_COUNT);
    for (int i = 0; i < NormalMapMgr::MAX_STAGE; ++i) EXPECT_NE(mgr->GetCupSprite(i), nullptr) << i;
    EXPECT_FALSE(mapMgr->GetMapData(0)->NAME.empty());
}

}  // namespace
}  // namespace game
