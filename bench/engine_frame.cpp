// One frame of the engine with 1,000 objects carrying a per-frame component
// and 100 running sequences (each resumed every frame). Run with repetitions to
// read the median: bench_engine_frame --benchmark_repetitions=10
#include <benchmark/benchmark.h>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override {
        angle += 90.0f * engine::Time::deltaTime();
        transform()->SetLocalRotationZ(angle);
    }
};

engine::Task Pulse(engine::Component* owner) {
    float t = 0.0f;
    for (;;) {
        t += engine::Time::deltaTime();
        owner->transform()->SetLocalScale({1.0f + t * 0.001f, 1.0f, 1.0f});
        co_await engine::NextFrame{};
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("root");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("obj", root->transform());
        auto* spinner = go->AddComponent<Spinner>();
        if (i % 10 == 0) spinner->StartCoroutine(Pulse(spinner));
    }
    engine.Frame(1.0f / 60.0f);  // Start hooks
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// What a renderer asks for each frame: the ordered draw list of a busy screen
// (a 20 x 20 board's 400 cross marks, 600 other images and 100 texts).
void BM_DrawListBuild(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject::CreateUI("img", canvas->transform())->AddComponent<engine::Image>();
    }
    for (int i = 0; i < 100; ++i) {
        engine::GameObject::CreateUI("txt", canvas->transform())->AddComponent<engine::Text>()->SetText("12");
    }
    for (auto _ : state) {
        auto list = engine::DrawList::Build();
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
