// Turns a story script template into a script for the packed story collection
// as it is now, so the scripts hold no puzzle's solution and survive a remade
// collection:
//
//   story_fixture ASSETS TEMPLATE SCRIPT DATA_DIR
//
// It reads the collections the way the game does, then copies TEMPLATE to
// SCRIPT, replacing
//   solve P C R          taps on every filled cell of the small puzzle at
//                        column C, row R of story page P (the automatic check
//                        takes no life for them)
//   miss P C R K         taps on K empty cells of that puzzle (K wrong fills);
//                        K may be "lives": as many as a board of its side
//                        starts with (one per five cells of side, and one)
//   solve-puzzle N [first|rest]
//                        taps on every filled cell of catalogue puzzle N (an
//                        item puzzle, say), or on the first half of them, or
//                        on the rest
//   miss-puzzle N K      taps on K empty cells of catalogue puzzle N
//   {last:P}             the last column (or row) of page P's grid
//   {puzzles:P}          the number of small puzzles on page P
//   {losable-column:P}, {losable-row:P}
//                        the first puzzle of page P, row by row, with empty
//                        cells enough to lose its board by wrong fills
// where C and R may be "last" as well. Header lines write a completion record
// into DATA_DIR:
//   # fixture: all-but P C R   every small puzzle of page P solved but that one
//   # fixture: pages A B       every small puzzle of pages A to B solved
//   # fixture: rows P K        the first K rows of page P's grid solved
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/BigMapData.h"
#include "catalogue/BigMapMgr.h"
#include "catalogue/ColorGrid.h"
#include "catalogue/MapMgr.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/headless/GameSession.h"
#include "engine/render/PictureFile.h"
#include "screens/GameScenes.h"
#include "screens/startup/MgrLoadingScene.h"

namespace {

using game::BigMapData;
using game::MapData;

int Fail(const std::string& message) {
    std::cerr << "story_fixture: " << message << "\n";
    return 2;
}

BigMapData* Page(int page) { return game::BigMapMgr::Instance()->GetBigMapData(page); }

// A column or row number, or "last".
bool Coordinate(const std::string& word, int page, int& out) {
    BigMapData* picture = Page(page);
    if (picture == nullptr) return false;
    out = word == "last" ? picture->MAX_CHILD_COUNT - 1 : std::stoi(word);
    return out >= 0 && out < picture->MAX_CHILD_COUNT;
}

// The board cells (x from the left, y from the bottom) that are in the
// solution, or that are not. Empty cells of an empty row or column are left
// out: the board crosses those out by itself when it starts.
std::vector<std::pair<int, int>> Cells(const MapData& puzzle, bool filled) {
    game::ColorGrid colors;
    game::MapMgr::GetMapColors(*puzzle.TOTAL_TEXTURE2D, puzzle.DATA_RECT, colors);
    const int n = colors.size();
    std::vector<bool> rowUsed(static_cast<std::size_t>(n)), columnUsed(static_cast<std::size_t>(n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (colors.at(y, x).a == 0.0f) continue;
            rowUsed[static_cast<std::size_t>(y)] = true;
            columnUsed[static_cast<std::size_t>(x)] = true;
        }
    }
    std::vector<std::pair<int, int>> cells;
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) {
            const bool isFilled = colors.at(y, x).a != 0.0f;
            if (isFilled != filled) continue;
            if (!filled && (!rowUsed[static_cast<std::size_t>(y)] || !columnUsed[static_cast<std::size_t>(x)])) continue;
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

// Wrong fills that take every life of a board of this side: one life per five
// cells of side, and one.
int Lives(const MapData& puzzle) { return puzzle.DATA_RECT.size / 5 + 1; }

// The first small puzzle (column, row) of the picture, row by row, with empty
// cells enough to lose its board.
std::optional<std::pair<int, int>> Losable(const BigMapData& picture) {
    for (int r = 0; r < picture.MAX_CHILD_COUNT; ++r) {
        for (int c = 0; c < picture.MAX_CHILD_COUNT; ++c) {
            const MapData& puzzle = *picture.GetMapData(c, r);
            if (static_cast<int>(Cells(puzzle, false).size()) >= Lives(puzzle)) return std::make_pair(c, r);
        }
    }
    return std::nullopt;
}

// Marks the small puzzles of `page` for which `keep(column, row)` holds as solved.
template <typename Keep>
void Solved(int page, Keep keep) {
    BigMapData* picture = Page(page);
    for (int y = 0; y < picture->MAX_CHILD_COUNT; ++y) {
        for (int x = 0; x < picture->MAX_CHILD_COUNT; ++x) {
            if (keep(x, y)) game::MapMgr::Instance()->SaveLocalCompleteData(picture->GetMapData(x, y)->NUMBER);
        }
    }
}

// One "# fixture:" line: all-but P C R, pages A B (every puzzle of pages A to
// B), rows P K (the first K rows of page P). The store is written after each.
bool Fixture(const std::string& kind, std::istringstream& words, std::string& error) {
    if (kind == "all-but") {
        int page = 0, col = 0, row = 0;
        std::string c, r;
        words >> page >> c >> r;
        if (!Coordinate(c, page, col) || !Coordinate(r, page, row)) {
            error = "no such puzzle";
            return false;
        }
        Solved(page, [&](int x, int y) { return x != col || y != row; });
    } else if (kind == "pages") {
        int first = 0, last = -1;
        words >> first >> last;
        for (int page = first; page <= last; ++page) {
            if (Page(page) == nullptr) {
                error = "no page " + std::to_string(page);
                return false;
            }
            Solved(page, [](int, int) { return true; });
        }
    } else if (kind == "rows") {
        int page = 0, rows = 0;
        words >> page >> rows;
        if (Page(page) == nullptr) {
            error = "no such page";
            return false;
        }
        Solved(page, [rows](int, int y) { return y < rows; });
    } else {
        error = "unknown fixture";
        return false;
    }
    if (!engine::KeyValueStore::Main().Save()) {
        error = "the store could not be written";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return Fail("usage: story_fixture ASSETS TEMPLATE SCRIPT DATA_DIR");
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path data = argv[4];
    std::filesystem::create_directories(data);
    engine::Log::SetEcho(false);
    engine::Device::Main().Reset();
    engine::Device::Main().SetLanguage("en");
    engine::Device::Main().SetDataPath(data);
    engine::KeyValueStore::Open(data / engine::GameSession::kStoreFileName);
    engine::Resources::Main() = engine::Resources(assets, {});
    engine::PictureFile::Install();

    engine::Engine engine;
    game::GameScenes::Register();
    engine::SceneManager::LoadScene(game::MgrLoadingScene::kName);
    engine.RunFrames(3, 1.0f / 60.0f);
    if (engine::Resources::Main().failedReads() > 0 || Page(0) == nullptr) return Fail("the collections could not be read");

    std::ifstream in(argv[2]);
    if (!in) return Fail(std::string("cannot read ") + argv[2]);
    std::ostringstream out;
    const std::regex token(R"(\{(last|puzzles|losable-column|losable-row):(\d+)\})");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        while (std::regex_search(line, m, token)) {
            BigMapData* picture = Page(std::stoi(m[2]));
            if (picture == nullptr) return Fail("no page " + m[2].str());
            const int n = picture->MAX_CHILD_COUNT;
            int value = m[1] == "last" ? n - 1 : n * n;
            if (m[1].str().rfind("losable", 0) == 0) {
                const auto at = Losable(*picture);
                if (!at) return Fail("no puzzle on page " + m[2].str() + " can be lost");
                value = m[1] == "losable-column" ? at->first : at->second;
            }
            line = m.prefix().str() + std::to_string(value) + m.suffix().str();
        }
        std::istringstream words(line);
        std::string verb, c, r;
        int page = 0;
        words >> verb;
        if (line.rfind("# fixture: ", 0) == 0) {
            words >> verb >> verb;  // "#", "fixture:", the kind
            std::string error;
            if (!Fixture(verb, words, error)) return Fail(error + ": " + line);
            out << line << "\n";
            continue;
        }
        if (verb == "solve-puzzle" || verb == "miss-puzzle") {
            int number = -1;
            std::string part;
            words >> number >> part;
            const MapData* puzzle = game::MapMgr::Instance()->GetMapData(number);
            const bool miss = verb == "miss-puzzle";
            const bool known = miss ? !part.empty() && std::all_of(part.begin(), part.end(), ::isdigit)
                                    : part.empty() || part == "first" || part == "rest";
            if (puzzle == nullptr || !known) return Fail("no such puzzle or part: " + line);
            const auto cells = Cells(*puzzle, !miss);
            const std::size_t half = cells.size() / 2;
            const std::size_t from = part == "rest" ? half : 0;
            const std::size_t to = miss ? std::min(cells.size(), static_cast<std::size_t>(std::stoi(part)))
                                  : part == "first" ? half : cells.size();
            out << "# " << line << " (" << to - from << " of " << cells.size() << " cells)\n";
            for (std::size_t i = from; i < to; ++i) out << "tap cell " << cells[i].first << " " << cells[i].second << "\n";
            continue;
        }
        if (verb == "solve" || verb == "miss") {
            int col = 0, row = 0;
            words >> page >> c >> r;
            if (!Coordinate(c, page, col) || !Coordinate(r, page, row)) return Fail("no such puzzle: " + line);
            MapData* puzzle = Page(page)->GetMapData(col, row);
            int count = 0;
            if (verb == "miss") {
                std::string k;
                words >> k;
                count = k == "lives" ? Lives(*puzzle) : std::stoi(k);
            }
            const auto cells = Cells(*puzzle, verb == "solve");
            if (verb == "miss" && static_cast<int>(cells.size()) < count) return Fail("too few empty cells: " + line);
            out << "# " << line << " (puzzle " << puzzle->NUMBER << ")\n";
            const std::size_t n = verb == "solve" ? cells.size() : static_cast<std::size_t>(count);
            for (std::size_t i = 0; i < n; ++i) out << "tap cell " << cells[i].first << " " << cells[i].second << "\n";
            continue;
        }
        out << line << "\n";
    }
    std::ofstream file(argv[3]);
    file << out.str();
    return file ? 0 : Fail(std::string("cannot write ") + argv[3]);
}
