// Flushing the key-value store of 200 keys: written, synced and renamed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/KeyValueStore.h"

namespace {

void FillStore(engine::KeyValueStore& store) {
    for (int k = 0; k < 20; ++k) store.SetInt("ItemPage2" + std::to_string(k), k % 2);
    for (int k = 0; k < 20; ++k) store.SetInt("Acievement_Unlock" + std::to_string(k), 1);
    for (int k = 0; k < 158; ++k) store.SetInt("Key" + std::to_string(k), k);
    store.SetString("LocalCompleteData", std::string(160, 'A'));  // 960 completion bits in Base64
    store.SetInt("ItemPage", 0);
}

void BM_StoreFlush200Keys(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "nonogram-bench-store";
    std::filesystem::remove_all(folder);
    engine::KeyValueStore store(folder / "settings.store");
    FillStore(store);
    int round = 0;
    for (auto _ : state) {
        store.SetInt("ItemPage", ++round % 2);  // one change per flush, as a page turn makes
        benchmark::DoNotOptimize(store.Save());
    }
    state.counters["keys"] = static_cast<double>(store.entries().size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreFlush200Keys)->Unit(benchmark::kMicrosecond);

// The same without the disk: encoding the text and its checksum alone.
void BM_StoreEncode200Keys(benchmark::State& state) {
    engine::KeyValueStore store;
    FillStore(store);
    for (auto _ : state) benchmark::DoNotOptimize(engine::KeyValueStore::Encode(store.entries()));
}
BENCHMARK(BM_StoreEncode200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
