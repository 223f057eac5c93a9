// The story screen on its largest page, a 20 x 20 grid of small puzzles: its
// creation (the builder, the first page's 400 question-mark buttons, their
// first frame), one later frame of the screen at rest (no drawing), and
// drawing that frame at 1080 x 1920 in the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "catalogue/BigMapMgr.h"
#include "catalogue/MapMgr.h"
#include "catalogue/XmlLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Texture2D.h"
#include "engine/render/OffscreenTarget.h"
#include "screens/story/PageStoryScene.h"
#include "screens/story/StoryStageController.h"

namespace {

constexpr int kSide = 20;  // puzzles a side on every page
constexpr int kCell = 5;
constexpr float kFrame = 1.0f / 60.0f;

// A run with a story collection of 20 pages of 20 x 20 small puzzles of 5 x 5.
std::unique_ptr<engine::Engine> StoryRun() {
    engine::Log::SetEcho(false);
    auto engine = std::make_unique<engine::Engine>();
    engine->SetScreenSize(1080, 1920);
    engine::KeyValueStore::Main().DeleteAll();
    engine::PictureLoader::Set([](std::string_view) {
        auto texture = engine::Texture2D::Create(kSide * kCell, kSide * kCell);
        for (int y = 0; y < kSide * kCell; ++y) {
            for (int x = 0; x < kSide * kCell; ++x) texture->SetPixel32(x, y, {40, 30, 30, static_cast<std::uint8_t>((x * y) % 3 ? 255 : 0)});
        }
        return texture;
    });
    engine::GameObject::Create("MapMgr")->AddComponent<game::MapMgr>();
    auto* maps = engine::GameObject::Create("BigMapMgr")->AddComponent<game::BigMapMgr>();
    std::ostringstream xml;
    xml << "<BigMap>";
    for (int i = 0; i < game::StoryStageController::MAX_PAGE; ++i) {
        xml << "<Episode picture=\"p\" cell=\"" << kCell << "\"><Text><eng name=\"N\">S</eng><jap name=\"N\">S</jap>"
            << "<kor name=\"N\">S</kor></Text></Episode>";
    }
    xml << "</BigMap>";
    auto document = game::XmlLoader::Parse("Xml/BigMap", xml.str());
    if (!document || !maps->ReadMap(*document, 1)) return nullptr;
    engine::Log::Clear();
    return engine;
}

void BM_StoryScreenCreation(benchmark::State& state) {
    int buttons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = StoryRun();
        if (!engine) {
            state.SkipWithError("the collection did not read");
            break;
        }
        state.ResumeTiming();
        game::PageStoryScene::Build();
        engine->Frame(kFrame);  // the components' first frame
        state.PauseTiming();
        buttons = game::StoryStageController::Current()->ButtonCount(0);
        engine.reset();
        engine::PictureLoader::Set(nullptr);
        state.ResumeTiming();
    }
    state.counters["buttons"] = buttons;
}
BENCHMARK(BM_StoryScreenCreation)->Unit(benchmark::kMillisecond);

void BM_StoryScreenFrame(benchmark::State& state) {
    auto engine = StoryRun();
    if (!engine) {
        state.SkipWithError("the collection did not read");
        return;
    }
    game::PageStoryScene::Build();
    engine->RunFrames(10, kFrame);
    for (auto _ : state) engine->Frame(kFrame);
    state.counters["buttons"] = game::StoryStageController::Current()->ButtonCount(0);
    engine.reset();
    engine::PictureLoader::Set(nullptr);
}
BENCHMARK(BM_StoryScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_StoryScreenDraw(benchmark::State& state) {
    auto engine = StoryRun();
    if (!engine) {
        state.SkipWithError("the collection did not read");
        return;
    }
    game::PageStoryScene::Build();
    engine->RunFrames(10, kFrame);
    engine::OffscreenTarget target(1080, 1920);
    target.DrawFrame();  // uploads and rasterises once, as the screen's first frame does
    for (auto _ : state) {
        target.DrawFrame();
        benchmark::DoNotOptimize(target.surface()->pixels);
    }
    engine.reset();
    engine::PictureLoader::Set(nullptr);
}
BENCHMARK(BM_StoryScreenDraw)->Unit(benchmark::kMillisecond);

}  // namespace
