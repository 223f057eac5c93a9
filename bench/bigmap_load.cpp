// Start-up cost of the story collection: reading "Xml/BigMap", loading the 40
// black-and-white and coloured pictures of the packed content and registering
// its 1,252 small puzzles, as BigMapMgr does when the managers scene is made;
// and the same with the pictures already in hand (text and registration only).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "catalogue/BigMapMgr.h"
#include "catalogue/MapMgr.h"
#include "engine/PictureLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/PictureFile.h"

namespace {

using game::BigMapMgr;

// Points the resources at the packed assets for the benchmark's lifetime.
class PackedAssets {
  public:
    PackedAssets() : root_(engine::Resources::Main().root()) {
        engine::Log::SetEcho(false);
        engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets");
        engine::PictureFile::Install();
    }
    ~PackedAssets() {
        engine::PictureLoader::Set(nullptr);
        engine::Resources::Main().SetRoot(root_);
    }
    PackedAssets(const PackedAssets&) = delete;
    PackedAssets& operator=(const PackedAssets&) = delete;

  private:
    std::filesystem::path root_;
};

// Makes the manager on a fresh engine (a fresh registry) and reports what it read.
template <class Setup>
void ReadCollection(benchmark::State& state, Setup setup) {
    PackedAssets assets;
    int puzzles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        engine::Log::Clear();
        state.ResumeTiming();
        BigMapMgr* mgr =
            engine::GameObject::Create("BigMapMgr")->AddComponentWith<BigMapMgr>(setup);
        benchmark::DoNotOptimize(mgr);
        state.PauseTiming();
        if (mgr->loadFailed()) state.SkipWithError("the packed story collection did not read");
        puzzles = game::MapMgr::MAP_COUNT;
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["puzzles"] = puzzles;
}

void BM_ReadStoryCollection(benchmark::State& state) {
    ReadCollection(state, [](BigMapMgr&) {});
}
BENCHMARK(BM_ReadStoryCollection)->Unit(benchmark::kMillisecond);

void BM_ReadStoryCollectionPicturesInHand(benchmark::State& state) {
    PackedAssets assets;
    std::vector<std::shared_ptr<engine::Sprite>> black;
    std::vector<std::shared_ptr<engine::Sprite>> color;
    {
        engine::Engine engine;
        BigMapMgr* mgr = engine::GameObject::Create("BigMapMgr")->AddComponent<BigMapMgr>();
        black = mgr->_BlackSprites;
        color = mgr->_ColorSprites;
    }
    ReadCollection(state, [&](BigMapMgr& mgr) {
        mgr._BlackSprites = black;
        mgr._ColorSprites = color;
    });
}
BENCHMARK(BM_ReadStoryCollectionPicturesInHand)->Unit(benchmark::kMicrosecond);

}  // namespace
