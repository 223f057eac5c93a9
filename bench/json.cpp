// The dump's JSON: a stored-keys section of many keys built and printed, as the
// headless runner does for a store that has grown large.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Json.h"

namespace {

void BM_JsonObjectOfManyKeysBuiltAndPrinted(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < keys; ++i) names.push_back("Key_" + std::to_string(i));
    for (auto _ : state) {
        engine::Json store;
        for (int i = 0; i < keys; ++i) store.Set(names[static_cast<std::size_t>(i)], i);
        std::string text = store.Serialize();
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(keys);
}
BENCHMARK(BM_JsonObjectOfManyKeysBuiltAndPrinted)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
