// Puzzle numbers over the packed collections, as the managers scene registers
// them: the item puzzles first (0 to 359), then the story's small puzzles
// picture by picture. Players' completion records and saved boards are kept by
// these numbers, so they must never change between releases.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/BigMapMgr.h"
#include "catalogue/MapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "engine/PictureLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/PictureFile.h"
#include "screens/startup/MgrLoadingScene.h"

namespace game {
namespace {

TEST(PuzzleNumbers, ThePackedCollectionsKeepTheirNumbers) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Engine engine;
    engine::Resources& resources = engine::Resources::Main();
    // The packed assets and their pictures for the whole test: the coloured
    // pictures are read when first asked for.
    struct PackedAssets {
        engine::Resources& resources;
        std::filesystem::path root = resources.root();
        explicit PackedAssets(engine::Resources& r) : resources(r) {
            resources.SetRoot(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets");
            engine::PictureFile::Install();
        }
        ~PackedAssets() {
            engine::PictureLoader::Set(nullptr);
            resources.SetRoot(root);
        }
    } packed(resources);
    resources.ResetFailedReads();
    MgrLoadingScene::Build();
    ASSERT_EQ(resources.failedReads(), 0);
    // The coloured pictures are only looked for at start: one is read when a
    // finished page first shows it.
    const int decodedAtStart = resources.pictureDecodes();

    const NormalMapMgr* items = NormalMapMgr::Instance();
    const BigMapMgr* story = BigMapMgr::Instance();
    ASSERT_FALSE(items->loadFailed());
    ASSERT_FALSE(story->loadFailed());
    ASSERT_EQ(items->MaxStage(), 20);
    EXPECT_EQ(items->stages().front().Item(0)->NUMBER, 0);
    EXPECT_EQ(items->stages().back().Item(17)->NUMBER, 359);

    // The first number of every episode's picture, and the side of its grid.
    struct Episode {
        int first;
        int side;
    };
    const Episode episodes[20] = {
        {360, 8},  {424, 8},  {488, 8},  {552, 8},  {616, 10}, {716, 10}, {816, 10},
        {916, 10}, {1016, 6}, {1052, 6}, {1088, 6}, {1124, 6}, {1160, 7}, {1209, 7},
        {1258, 7}, {1307, 7}, {1356, 8}, {1420, 8}, {1484, 8}, {1548, 8},
    };
    ASSERT_EQ(story->BigMapDatas().size(), 20u);
    for (int page = 0; page < 20; ++page) {
        const BigMapData& big = *story->BigMapDatas()[static_cast<std::size_t>(page)];
        const Episode& e = episodes[page];
        ASSERT_EQ(big.MAX_CHILD_COUNT, e.side) << "episode " << page + 1;
        EXPECT_EQ(big.GetMapData(0, 0)->NUMBER, e.first) << "episode " << page + 1;
        EXPECT_EQ(big.GetMapData(e.side - 1, e.side - 1)->NUMBER, e.first + e.side * e.side - 1)
            << "episode " << page + 1;
        EXPECT_FALSE(big.MAP_NAME.empty()) << "episode " << page + 1;
        EXPECT_FALSE(big.MAP_INFO.empty()) << "episode " << page + 1;
        EXPECT_EQ(resources.pictureDecodes(), decodedAtStart + page) << "episode " << page + 1;
        EXPECT_TRUE(story->GetColorSprite(page)) << "episode " << page + 1;
        EXPECT_EQ(story->GetColorSprite(page), story->GetColorSprite(page));
    }
    EXPECT_EQ(resources.pictureDecodes(), decodedAtStart + 20);
    const BigMapData& last = *story->BigMapDatas().back();
    EXPECT_EQ(last.GetMapData(last.MAX_CHILD_COUNT - 1, last.MAX_CHILD_COUNT - 1)->NUMBER, 1611);
    EXPECT_EQ(MapMgr::MAP_COUNT, 360 + 1252);
    EXPECT_EQ(MapMgr::Instance()->GetMapData(1611), last.GetMapData(7, 7));
}

}  // namespace
}  // namespace game
