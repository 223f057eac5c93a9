// Saves under attack, with the game's own code: the stored settings (and the
// completion record in them) and the saved-boards file, killed at random
// moments, at each step of their writes, during the start-up repair of a
// damaged file and right after a save point; then read back from mutated files.
// Every case must end, at the next start, in readable files that lost no
// completion and no board beyond the one being written, or in the documented
// fallback. Prints the counts; exit 1 on the first broken case.
//
//   stress_saves [--kills N] [--fuzz N] [--seed S] [--work DIR]
//
// Run by scripts/stress_saves.sh; not a ctest entry (it takes under a minute,
// mostly disk syncs).
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/CompleteData.h"
#include "catalogue/ConvertUtill.h"
#include "catalogue/SaveDataCipher.h"
#include "catalogue/SaveDataFile.h"
#include "engine/AtomicFile.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

using game::CompleteData;
using game::SaveDataFile;
using engine::KeyValueStore;
using engine::Log;
using Entries = std::map<std::string, KeyValueStore::Value, std::less<>>;

constexpr int kPuzzles = 1612;  // as many as the game has
constexpr int kBoards = 6;  // puzzles 0 … 5 get saved boards

int SideOf(int n) { return 5 + 5 * (n % 4); }
int CellCountOf(int n) { return n >= 0 && n < kPuzzles ? SideOf(n) * SideOf(n) : 0; }

struct Files {
    std::filesystem::path folder;
    [[nodiscard]] std::filesystem::path store() const { return folder / "settings.store"; }
    [[nodiscard]] std::filesystem::path boards() const { return folder / SaveDataFile::FILE_NAME; }
};

// Board generation g of puzzle k: its state and counts follow g (within their ranges).
SaveDataFile::SaveEntry Board(int k, int g) {
    const int cells = CellCountOf(k);
    std::string state(static_cast<std::size_t>(cells), '0');
    for (int i = 0; i < cells; ++i) {
        state[static_cast<std::size_t>(i)] = static_cast<char>('0' + ((static_cast<unsigned>(g) >> (2 * (i % 16))) & 3u));
    }
    return {k, g % 2 == 0, g % 4, 1 + g % SaveDataFile::MaxLifeCount(SideOf(k)), state};
}

bool SameBoard(const SaveDataFile::SaveEntry& a, const SaveDataFile::SaveEntry& b) {
    return a.saveInfos == b.saveInfos && a.hintCount == b.hintCount && a.lifeCount == b.lifeCount &&
           a.isAutoCheck == b.isAutoCheck;
}

// What the player process reports after each save has returned.
struct Report {
    char kind;  // 'C' completion n, 'B' board k at generation g
    int a;
    int b;
};

[[noreturn]] void Fail(const std::string& what) {
    std::cerr << "BROKEN: " << what << "\n";
    for (const engine::LogLine& line : Log::Lines()) std::cerr << "  log: " << line.text << "\n";
    std::exit(1);
}

// ---------------------------------------------------------------- start-up

struct Start {
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<CompleteData> record;
    std::unique_ptr<SaveDataFile> boards;
    std::vector<int> saved;
};

// The game's start: the store, the completion record, the saved-boards index.
Start StartUp(const Files& files) {
    Start s;
    s.store = std::make_unique<KeyValueStore>(files.store());
    s.record = std::make_unique<CompleteData>(*s.store, kPuzzles, nullptr);
    s.record->LoadLocalCompleteData();
    s.boards = std::make_unique<SaveDataFile>(files.boards());
    s.saved = s.boards->LoadSavedMap(CellCountOf);
    return s;
}

// ---------------------------------------------------------------- kills

// Kill placement in the player process.
const char* g_killStep = nullptr;  // a write step name, or null
int g_killAt = 0;                  // kill at this call of that step
int g_stepCalls = 0;

void KillAtStep(std::string_view step, const std::filesystem::path& /*file*/) {
    if (g_killStep == nullptr || step != g_killStep) return;
    if (++g_stepCalls == g_killAt) ::raise(SIGKILL);
}

struct Known {
    std::set<int> completed;           // completions whose flush returned
    std::map<int, int> lastBoard;      // board k → last generation whose save returned
};

// The player: finishes puzzles (each a flushed store) and saves boards, and
// reports each save once it has returned. Never returns.
[[noreturn]] void Play(const Files& files, const Known& known, unsigned seed, int reportFd, int killAfterReports) {
    Log::SetEcho(false);
    ::alarm(30);  // a player that is never killed ends the run as broken
    Start s = StartUp(files);
    std::mt19937 random(seed);
    std::vector<int> generation(kBoards, 0);
    for (const auto& [k, g] : known.lastBoard) generation[static_cast<std::size_t>(k)] = g;
    int reports = 0;
    for (int step = 0;; ++step) {
        Report report{};
        if (step % 3 == 2) {
            int n = static_cast<int>(random() % kPuzzles);
            for (int tries = 0; tries < kPuzzles && s.record->IsCompleted(n); ++tries) n = (n + 1) % kPuzzles;
            s.store->SetInt("ItemPage", step % 2);
            s.record->SaveLocalCompleteData(n);
            report = {'C', n, 0};
        } else {
            const int k = static_cast<int>(random() % kBoards);
            const int g = ++generation[static_cast<std::size_t>(k)];
            if (!s.boards->SaveMap(Board(k, g))) ::_exit(3);
            report = {'B', k, g};
        }
        if (::write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) ::_exit(4);
        if (++reports == killAfterReports) ::raise(SIGKILL);
    }
}

struct KillCounts {
    int runs = 0;
    int tempsRemoved = 0;
    int inFlightBoards = 0;  // the board being written when killed was found at its new generation
};

// Runs the player until killed (by the parent after `waitMicros`, or by itself),
// then starts up and checks that nothing known was lost.
void KillRound(const Files& files, Known& known, unsigned seed, int waitMicros, KillCounts& counts,
               const char* step = nullptr, int at = 0, int afterReports = 0, bool repairing = false) {
    int fds[2];
    if (::pipe(fds) != 0) Fail("pipe");
    const pid_t child = ::fork();
    if (child < 0) Fail("fork");
    if (child == 0) {
        ::close(fds[0]);
        g_killStep = step;
        g_killAt = at;
        g_stepCalls = 0;
        engine::AtomicFile::SetStepHook(&KillAtStep);
        Play(files, known, seed, fds[1], afterReports);
    }
    ::close(fds[1]);
    if (waitMicros > 0) {
        pollfd ready{fds[0], POLLIN, 0};
        if (::poll(&ready, 1, 10000) != 1) Fail("the player never finished a save");
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Report report{};
    std::map<int, int> inFlight;  // board k → the generation that may have been half written
    while (::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
        if (report.kind == 'C') known.completed.insert(report.a);
        if (report.kind == 'B') known.lastBoard[report.a] = report.b;
    }
    ::close(fds[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        Fail("the player ended without being killed (status " + std::to_string(status) + ")");
    }

    const bool temp = std::filesystem::exists(engine::AtomicFile::TempOf(files.store())) ||
                      std::filesystem::exists(engine::AtomicFile::TempOf(files.boards()));
    Log::Clear();
    Start s = StartUp(files);
    ++counts.runs;
    if (temp) ++counts.tempsRemoved;
    for (const engine::LogLine& line : Log::Lines()) {
        // A repair cut short leaves the damage for this start to repair; nothing else may be wrong.
        const bool repairLeft = repairing && line.level == engine::LogLevel::Warning &&
                                (line.text.find("were damaged") != std::string::npos ||
                                 line.text.find("could not be read") != std::string::npos);
        if (line.level != engine::LogLevel::Info && !repairLeft) Fail("a kill left a damaged file: " + line.text);
    }
    for (const auto& entry : std::filesystem::directory_iterator(files.folder)) {
        if (entry.path().extension() == ".new") Fail("a temporary file outlived the start: " + entry.path().string());
    }
    if (repairing) {
        Log::Clear();
        Start again = StartUp(files);
        if (!Log::Lines().empty()) Fail("the start after a repair cut short did not finish it: " + Log::Lines().front().text);
    }
    for (int n : known.completed) {
        if (!s.record->IsCompleted(n)) Fail("completion " + std::to_string(n) + " was lost");
    }
    for (auto& [k, g] : known.lastBoard) {
        auto entry = s.boards->GetSaveInfos(k, CellCountOf(k));
        if (!entry) Fail("the saved board of puzzle " + std::to_string(k) + " was lost");
        if (SameBoard(*entry, Board(k, g))) continue;
        if (SameBoard(*entry, Board(k, g + 1))) {  // its save was under way: done before the kill
            g = g + 1;
            ++counts.inFlightBoards;
            continue;
        }
        Fail("puzzle " + std::to_string(k) + " holds neither board " + std::to_string(g) + " nor the next");
    }
    // Completions whose flush was under way may have landed: they count from now on.
    for (int n = 0; n < kPuzzles; ++n) {
        if (s.record->IsCompleted(n)) known.completed.insert(n);
    }
}

// Damages the store (a line that does not read) and the saved-boards file.
void Damage(const Files& files, std::mt19937& random) {
    std::optional<std::string> text = engine::AtomicFile::Read(files.store());
    if (text) {
        // A line that does not read, after the header: a different damaged file every round.
        const std::size_t at = text->find('\n');
        text->insert(at == std::string::npos ? 0 : at + 1,
                     "i ItemPage " + std::string(1, static_cast<char>('a' + random() % 26)) +
                         std::to_string(random()) + "\n");
        std::ofstream(files.store(), std::ios::binary) << *text;
    }
    std::ofstream(files.boards(), std::ios::binary) << "<SaveDatas>" << std::string(40, 'x') << "</SaveDatas>";
}

// ---------------------------------------------------------------- fuzz

std::string Mutate(std::string text, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
            case 0: text[at] = static_cast<char>(random()); break;
            case 1: text.erase(at, 1 + random() % 8); break;
            case 2: text.insert(at, 1, "<>\"=/0123 x\n"[random() % 12]); break;
            default: text.resize(at); break;
        }
    }
    return text;
}

struct BoardFuzzCounts {
    int runs = 0;
    int setAside = 0;
    int readWithWarnings = 0;
    int readClean = 0;
};

void FuzzBoards(const Files& files, int rounds, std::mt19937& random, BoardFuzzCounts& counts) {
    // A valid file with boards of every size, red crosses and both check options.
    std::filesystem::remove_all(files.folder);
    std::filesystem::create_directories(files.folder);
    {
        SaveDataFile file(files.boards());
        file.LoadSavedMap(CellCountOf);
        for (int k = 0; k < kBoards; ++k) file.SaveMap(Board(k, 7 * k + 3));
    }
    const std::string outer = *engine::AtomicFile::Read(files.boards());
    SaveDataFile::Contents contents = SaveDataFile::Parse(outer, game::SaveDataCipher::DefaultKey());
    std::ostringstream innerText;
    for (pugi::xml_node child : contents.root().children()) child.print(innerText, "", pugi::format_raw);
    const std::string inner = innerText.str();
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::remove_all(files.folder);
        std::filesystem::create_directories(files.folder);
        std::string text;
        if (round % 2 == 1) {  // inside the cipher: the entries themselves
            text = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<SaveDatas>" +
                   game::SaveDataCipher::Encrypt(Mutate(inner, random)) + "</SaveDatas>\n";
        } else {
            text = Mutate(outer, random);
        }
        std::ofstream(files.boards(), std::ios::binary) << text;
        Log::Clear();
        SaveDataFile file(files.boards());
        const std::vector<int> saved = file.LoadSavedMap(CellCountOf);
        ++counts.runs;
        const std::string where = "mutated saved-boards file " + std::to_string(round);
        if (!file.setAside().empty()) {
            ++counts.setAside;
            if (engine::AtomicFile::Read(file.setAside()) != text) Fail(where + ": the set-aside copy differs");
            if (!saved.empty()) Fail(where + ": boards listed from a file set aside");
        } else if (Log::Lines().empty()) {
            ++counts.readClean;
        } else {
            ++counts.readWithWarnings;
        }
        for (const engine::LogLine& line : Log::Lines()) {
            if (line.level == engine::LogLevel::Error) Fail(where + ": " + line.text);
        }
        for (int k : saved) {
            auto entry = file.GetSaveInfos(k, CellCountOf(k));
            if (!entry) Fail(where + ": puzzle " + std::to_string(k) + " is listed but does not load");
            if (entry->hintCount < 0 || entry->hintCount > SaveDataFile::MAX_HINT_COUNT || entry->lifeCount < 1 ||
                entry->lifeCount > SaveDataFile::MaxLifeCount(SideOf(k))) {
                Fail(where + ": puzzle " + std::to_string(k) + " loads with a count out of range");
            }
        }
        const std::optional<std::string> after = engine::AtomicFile::Read(files.boards());
        if (!after || !SaveDataFile::Parse(*after, game::SaveDataCipher::DefaultKey()).ok()) {
            Fail(where + ": the start left an unreadable file");
        }
        if (!file.SaveMap(Board(1, 99))) Fail(where + ": the next save failed");
        // The next start reads it without a word about the file itself.
        Log::Clear();
        SaveDataFile again(files.boards());
        again.LoadSavedMap(CellCountOf);
        if (!again.setAside().empty()) Fail(where + ": set aside a second time");
    }
}

struct StoreFuzzCounts {
    int runs = 0;
    int salvaged = 0;
    int unchanged = 0;
    int linesLost = 0;
    int keysKept = 0;
    int recordDamaged = 0;  // the mutation touched the completion record's own line
    int recordKept = 0;     // … and the record was untouched and kept whole
    int impersonated = 0;   // an untouched key whose name a damaged line before it took
};

void FuzzStores(const Files& files, int rounds, std::mt19937& random, StoreFuzzCounts& counts) {
    Entries good;
    for (int i = 0; i < 30; ++i) good["Key" + std::to_string(i)] = i * 37 - 100;
    for (const char* key : {"UseAutoCheck", "UseAutoFill", "UseBgm", "UseSound", "FirstPlay2", "ShowIntro"}) {
        good[key] = static_cast<int>(random() % 2);
    }
    game::BitArray bits(kPuzzles);
    for (int n = 0; n < kPuzzles; ++n) bits.Set(static_cast<std::size_t>(n), random() % 3 == 0);
    const std::string record = game::ConvertUtill::ByteToString(bits.ToBytes());
    good["LocalCompleteData"] = record;
    good["StoryPage"] = 4;
    const std::string text = KeyValueStore::Encode(good);
    // Line i of the text and the key it holds.
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // start, length (with the newline)
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t eol = text.find('\n', pos);
        lines.emplace_back(pos, eol + 1 - pos);
        pos = eol + 1;
    }
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::remove_all(files.folder);
        std::filesystem::create_directories(files.folder);
        // Edits inside one to three lines (a newline edited joins or splits lines: both count as touched).
        std::string bytes = text;
        std::set<std::size_t> touched;
        std::vector<std::size_t> order(lines.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        const std::size_t count = 1 + random() % 3;
        std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t line = order[j];
            const auto [start, length] = lines[line];
            const std::size_t at = start + random() % length;
            touched.insert(line);
            if (at == start + length - 1 && line + 1 < lines.size()) touched.insert(line + 1);  // its newline
            switch (random() % 3) {
                case 0: bytes[at] = static_cast<char>(random()); break;
                case 1: bytes.erase(at, 1); break;
                default: bytes.insert(at, 1, "\\ \n0x="[random() % 6]); break;
            }
        }
        std::ofstream(files.store(), std::ios::binary) << bytes;
        Log::Clear();
        KeyValueStore store(files.store());
        ++counts.runs;
        const std::string where = "mutated store " + std::to_string(round);
        if (store.damage().empty()) {
            ++counts.unchanged;  // the edit left a sound file (a byte written over with itself)
            continue;
        }
        ++counts.salvaged;
        int warnings = 0;
        for (const engine::LogLine& line : Log::Lines()) warnings += line.level == engine::LogLevel::Warning;
        if (warnings != 1) Fail(where + ": " + std::to_string(warnings) + " warnings, not one");
        if (engine::AtomicFile::Read(store.setAside()) != bytes) Fail(where + ": the set-aside copy differs");
        bool recordLine = false;
        for (std::size_t line : touched) {
            const std::string_view content(text.data() + lines[line].first, lines[line].second);
            if (content.find("LocalCompleteData") != std::string_view::npos) recordLine = true;
        }
        // Every key whose line was not touched is kept with its value.
        for (const auto& [key, value] : good) {
            std::size_t line = 0;
            while (line < lines.size() &&
                   std::string_view(text.data() + lines[line].first, lines[line].second).find(" " + key + " ") ==
                       std::string_view::npos) {
                ++line;
            }
            if (touched.count(line) != 0) {
                counts.linesLost += store.HasKey(key) ? 0 : 1;
                continue;
            }
            auto it = store.entries().find(key);
            if (it == store.entries().end() || it->second != value) {
                // A damaged line that now names this key, ahead of it: nothing tells the two apart.
                std::size_t named = 0;
                for (std::size_t pos = 0; (pos = bytes.find(" " + key + " ", pos)) != std::string::npos; ++pos) ++named;
                if (named < 2) Fail(where + ": untouched key " + key + " was lost");
                ++counts.impersonated;
                continue;
            }
            ++counts.keysKept;
        }
        if (recordLine) {
            ++counts.recordDamaged;
        } else {
            CompleteData loaded(store, kPuzzles, nullptr);
            loaded.LoadLocalCompleteData();
            for (int n = 0; n < kPuzzles; ++n) {
                if (loaded.IsCompleted(n) != bits.Get(static_cast<std::size_t>(n))) {
                    Fail(where + ": completion " + std::to_string(n) + " changed");
                }
            }
            ++counts.recordKept;
        }
        // Written back sound at once.
        Entries reread;
        const std::optional<std::string> after = engine::AtomicFile::Read(files.store());
        if (!after || !KeyValueStore::Decode(*after, reread) || reread != store.entries()) {
            Fail(where + ": the kept keys were not written back sound");
        }
    }
}

int Arg(int argc, char** argv, const std::string& name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) return std::atoi(argv[i + 1]);
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = Arg(argc, argv, "--kills", 140);
    const int fuzz = Arg(argc, argv, "--fuzz", 350);
    const auto seed = static_cast<unsigned>(Arg(argc, argv, "--seed", 1));
    std::filesystem::path work = std::filesystem::temp_directory_path() / ("stress-saves-" + std::to_string(::getpid()));
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--work") work = argv[i + 1];
    }
    Log::SetEcho(false);
    std::mt19937 random(seed);
    const Files files{work / "data"};
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(files.folder);
    const auto began = std::chrono::steady_clock::now();

    Known known;
    KillCounts moments, steps, repairs, afterSaves;
    // At random moments.
    for (int i = 0; i < kills; ++i) {
        KillRound(files, known, seed * 7919u + static_cast<unsigned>(i), 100 + static_cast<int>(random() % 6000), moments);
    }
    // Inside the writes: at the n-th open, write, sync or rename of the temporary files.
    const char* stepNames[] = {"open", "written", "synced", "renamed"};
    std::map<std::string, int> perStep;
    for (int i = 0; i < kills; ++i) {
        const char* step = stepNames[i % 4];
        ++perStep[step];
        KillRound(files, known, seed * 104729u + static_cast<unsigned>(i), 0, steps, step,
                  1 + static_cast<int>(random() % 40));
    }
    // During the start-up repair of a damaged store and saved-boards file.
    for (int i = 0; i < kills / 4; ++i) {
        Damage(files, random);
        known.lastBoard.clear();  // the damaged saved-boards file is set aside: its boards go with it
        KillRound(files, known, seed * 15485863u + static_cast<unsigned>(i), 0, repairs, stepNames[i % 4],
                  1 + static_cast<int>(random() % 3), 0, true);
    }
    int repairAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files.folder)) {
        repairAside += entry.path().filename().string().find(".bad") != std::string::npos ? 1 : 0;
    }
    // Right after a save point (the save has returned and been reported).
    for (int i = 0; i < kills / 4; ++i) {
        KillRound(files, known, seed * 32452843u + static_cast<unsigned>(i), 0, afterSaves, nullptr, 0,
                  1 + static_cast<int>(random() % 30));
    }

    BoardFuzzCounts boards;
    FuzzBoards(files, fuzz, random, boards);
    StoreFuzzCounts stores;
    FuzzStores(files, fuzz, random, stores);
    std::filesystem::remove_all(work);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("kills at random moments: %d, %d left a temporary file (removed at the next start), %d with the board being written already saved\n",
                moments.runs, moments.tempsRemoved, moments.inFlightBoards);
    std::printf("kills inside the writes: %d (open %d, written %d, synced %d, renamed %d), %d left a temporary file\n",
                steps.runs, perStep["open"], perStep["written"], perStep["synced"], perStep["renamed"],
                steps.tempsRemoved);
    std::printf("kills during the start-up repair of a damaged store and saved-boards file: %d, %d damaged copies kept aside, each under its own name\n",
                repairs.runs, repairAside);
    std::printf("kills right after a save point: %d\n", afterSaves.runs);
    std::printf("completions recorded and none lost: %zu; every start read whole files\n", known.completed.size());
    std::printf("mutated saved-boards files: %d: %d set aside and made anew, %d read with entries skipped or mended, %d read clean\n",
                boards.runs, boards.setAside, boards.readWithWarnings, boards.readClean);
    std::printf("mutated stores: %d: %d salvaged with one warning (%d damaged keys lost, %d untouched keys kept, %d untouched keys taken by a damaged line of the same name in their place), %d still sound; completion record kept whole in %d of %d where its line was untouched\n",
                stores.runs, stores.salvaged, stores.linesLost, stores.keysKept, stores.impersonated, stores.unchanged,
                stores.recordKept, stores.salvaged - stores.recordDamaged);
    std::printf("all cases passed in %.1f s\n", seconds);
    return 0;
}
