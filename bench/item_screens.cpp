// The item collection's screens on the packed catalogue and art: one frame of
// the stage screen (18 slots: six pictures, three saved marks, nine sizes) and
// of the stage list (20 cups and the cafe with five items), without drawing
// (target: median under 0.5 ms) and drawn by the software renderer at
// 540 x 960 (target: under 4 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "catalogue/MapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Resources.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PictureFile.h"
#include "screens/items/PageItem2Scene.h"
#include "screens/items/PageItemScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The packed assets, the managers the screens read and some progress: five
// stages full, six puzzles of stage 6 solved and three saved.
class ItemScreen {
public:
    explicit ItemScreen(void (*build)(), int width, int height) : root_(engine::Resources::Main().root()) {
        engine::Log::SetEcho(false);
        engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets");
        engine::PictureFile::Install();
        engine_ = std::make_unique<engine::Engine>();
        engine_->SetScreenSize(width, height);
        auto* maps = engine::GameObject::Create("MapMgr")->AddComponent<game::MapMgr>();
        auto* items = engine::GameObject::Create("NormalMapMgr")->AddComponent<game::NormalMapMgr>();
        for (int i = 0; i < 5 * 18; ++i) maps->SaveLocalCompleteData(i);
        for (int i = 0; i < 6; ++i) maps->SaveLocalCompleteData(5 * 18 + i);
        for (int i = 6; i < 9; ++i) maps->GetMapData(5 * 18 + i)->SetIsSaved(true);
        items->SetStageNum(5);
        build();
        engine_->Frame(kFrame);
        engine_->Frame(kFrame);
    }
    ~ItemScreen() {
        engine_.reset();
        engine::PictureLoader::Set(nullptr);
        engine::Resources::Main().SetRoot(root_);
    }
    ItemScreen(const ItemScreen&) = delete;
    ItemScreen& operator=(const ItemScreen&) = delete;

    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

void Frames(benchmark::State& state, void (*build)()) {
    ItemScreen screen(build, 1080, 1920);
    for (auto _ : state) screen.engine().Frame(kFrame);
}

void Drawn(benchmark::State& state, void (*build)()) {
    ItemScreen screen(build, 540, 960);
    engine::OffscreenTarget target(540, 960);
    target.DrawFrame();  // uploads and rasterises once, as the screen's first frame does
    for (auto _ : state) {
        target.DrawFrame();
        benchmark::DoNotOptimize(target.surface()->pixels);
    }
}

void BM_StageScreenFrame(benchmark::State& state) { Frames(state, &game::PageItem2Scene::Build); }
void BM_StageListFrame(benchmark::State& state) { Frames(state, &game::PageItemScene::Build); }
void BM_StageScreenDrawn(benchmark::State& state) { Drawn(state, &game::PageItem2Scene::Build); }
void BM_StageListDrawn(benchmark::State& state) { Drawn(state, &game::PageItemScene::Build); }

BENCHMARK(BM_StageScreenFrame)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StageListFrame)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StageScreenDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StageListDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
