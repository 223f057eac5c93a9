// Persistence: writing one saved board into a saved-boards file of 360 entries
// (read, decipher, change, encipher, write, sync, rename), the same without the
// disk, and loading the completion record of 1,800 puzzles from the store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "catalogue/BitArray.h"
#include "catalogue/CompleteData.h"
#include "catalogue/ConvertUtill.h"
#include "catalogue/SaveDataCipher.h"
#include "catalogue/SaveDataFile.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

using game::SaveDataFile;

// Shared by the seeding loops, the wrap-around of the rounds and the range check in CellCountOf,
// so the three must stay in step.
constexpr int kEntries = 360;

// Boards of 10 to 25 cells a side, as the item collection has.
int CellCountOf(int mapIdx) {
    // Sides cycle through 10, 15, 20 and 25: index 6 gives 6 % 4 = 2, a side of 20 and so 400
    // cells.
    const int side = 10 + 5 * (mapIdx % 4);
    // An index outside 0 to 359 answers 0 cells.
    return mapIdx >= 0 && mapIdx < kEntries ? side * side : 0;
}

// Builds a repeatable entry whose text has one digit from 0 to 3 per cell. The round shifts the
// digits without changing the length: cell 1 holds 7 % 4 = 3 in round 0 and 8 % 4 = 0 in round 1.
SaveDataFile::SaveEntry Entry(int mapIdx, int round) {
    std::string state(static_cast<std::size_t>(CellCountOf(mapIdx)), '0');
    for (std::size_t i = 0; i < state.size(); ++i) state[i] = static_cast<char>('0' + (i * 7 + static_cast<std::size_t>(round)) % 4);
    return {mapIdx, round % 2 == 0, 3, 2, state};
}

void BM_SaveBoardInto360Entries(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto folder = std::filesystem::temp_directory_path() / "nonogram-bench-savedata";
    // Files left by an interrupted run would otherwise be loaded as saved boards.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SaveDataFile file(folder / SaveDataFile::FILE_NAME);
    file.LoadSavedMap(CellCountOf);
    // All the entries are in place before timing starts, so the first timed save already works on
    // a full file.
    for (int n = 0; n < kEntries; ++n) file.SaveMap(Entry(n, 0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        benchmark::DoNotOptimize(file.SaveMap(Entry(round % kEntries, round)));
    }
    // The size has to be read before the folder is removed, since file_size throws for a missing
    // file.
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(file.path()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveBoardInto360Entries)->Unit(benchmark::kMillisecond);

// The same work without the disk: parse and decipher, change one entry, compose.
void BM_SaveBoardInto360EntriesInMemory(benchmark::State& state) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(SaveDataFile::ROOT_NAME);
    for (int n = 0; n < kEntries; ++n) {
        const SaveDataFile::SaveEntry e = Entry(n, 0);
        pugi::xml_node node = root.append_child(SaveDataFile::ENTRY_NAME);
        node.append_attribute("MapIdx").set_value(n);
        node.append_attribute("IsAutoCheck").set_value("True");
        node.append_attribute("HintCount").set_value(3);
        node.append_attribute("lifeCount").set_value(2);
        node.append_attribute("SaveInfos").set_value(e.saveInfos.c_str());
    }
    // This text is both the first input and the place each round's result goes, so every round
    // parses what the one before it composed.
    std::string text = SaveDataFile::Compose(root, game::SaveDataCipher::DefaultKey());
    int round = 0;
    for (auto _ : state) {
        ++round;
        SaveDataFile::Contents contents = SaveDataFile::Parse(text, game::SaveDataCipher::DefaultKey());
        // The search walks the children in order, so its cost grows with the index: entry 1 is
        // found almost at once, entry 359 only after passing all the others.
        pugi::xml_node node = contents.root().find_child_by_attribute("MapIdx", std::to_string(round % kEntries).c_str());
        // The temporary entry lives until the end of the statement, and pugixml copies the string,
        // so the node does not point into freed memory.
        node.attribute("SaveInfos").set_value(Entry(round % kEntries, round).saveInfos.c_str());
        text = SaveDataFile::Compose(contents.root(), game::SaveDataCipher::DefaultKey());
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["fileBytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveBoardInto360EntriesInMemory)->Unit(benchmark::kMillisecond);

void BM_LoadCompletionRecord1800(benchmark::State& state) {
    constexpr int kPuzzles = 1800;
    engine::KeyValueStore store;
    game::BitArray bits(kPuzzles);
    // The fixed seed gives the same record on every run, with about two thirds of the puzzles
    // completed.
    std::mt19937 random(5);
    for (int n = 0; n < kPuzzles; ++n) bits.Set(static_cast<std::size_t>(n), random() % 3 != 0);
    store.SetString("LocalCompleteData", game::ConvertUtill::ByteToString(bits.ToBytes()));
    std::vector<bool> completed(kPuzzles);
    int count = 0;
    for (auto _ : state) {
        // A new record each round keeps one load from building on the last, and its construction
        // is part of the measured time. The completed flags are shared between rounds and are not
        // cleared.
        game::CompleteData record(store, kPuzzles, [&completed](int n) { completed[static_cast<std::size_t>(n)] = true; });
        record.LoadLocalCompleteData();
        count = record.CompleteCount();
        benchmark::DoNotOptimize(count);
    }
    state.counters["completed"] = count;
}
BENCHMARK(BM_LoadCompletionRecord1800)->Unit(benchmark::kMicrosecond);

}  // namespace
