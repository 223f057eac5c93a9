// nonogram-check: proves puzzles unique and line-solvable. See --help.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/checker/Checker.h"
#include "tools/checker/CollectionRules.h"

namespace {

// The help text states these numbers in its closing paragraph, so a change here has to be made
// there too. Main returns one of them on every path, and any std::exception that reaches it ends
// as kExitUsage.
constexpr int kExitPass = 0;
constexpr int kExitFail = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSkipped = 77;  // nothing to check: a missing collection that was not required

// A raw string, printed exactly as it stands: a closing parenthesis followed directly by a double
// quote anywhere in the text would end it. The defaults it quotes, 16 flips and 20000 nodes, are
// plain text here, while the real ones sit in Options and SolveLimits.
const char* kHelp = R"(usage: nonogram-check [options] [FILE...]

Checks nonogram puzzles: the number of solutions (0, 1 or more than one, with
two of them shown), whether line logic alone solves it, and a difficulty
figure (rounds of line logic; +100 per probing pass and guess level beyond).

Inputs (any mix):
  FILE.png               a picture; a cell is filled where alpha is not 0
  FILE (other)           a clue file: "rows", one line of runs per row (top
                         to bottom), "columns", one line per column (left to
                         right); "0" or "-" is an empty line, '#' comments
  --rect X,Y,SIZE        cut this square (Y from the top) out of the pictures
  --assets DIR           the packed collections under DIR: Xml/nonolo with
                         Textures/nonolo, Xml/BigMap with its black pictures
  --collection NAME      nonolo, BigMap or all (default all)
  --bigmap-black PATTERN path of an episode's black-and-white picture under
                         DIR, "{i}" = episode from 0, "{n}" = from 1
                         (default: the usual Textures/BigMap/ layouts)
  --require              a missing collection fails (default: it is skipped)
  --no-rules             prove the packed puzzles only, without the
                         collection rules (item puzzles: 25-80 % filled, no
                         plain shape or frame, no repeats, difficulty rising
                         by stage; story pieces: 20 % filled, at most half
                         the lines empty, no noise, difficulty rising by
                         episode)

Output:
  --json                 one JSON object with every result
  --summary              a Markdown table per stage (sizes, count, difficulty)
  --quiet                only failing puzzles and the closing line

Repair (pictures only):
  --repair               propose the fewest pixel flips (greedy, inside the
                         region line logic leaves open) that make the picture
                         unique and line-solvable
  --max-changes N        at most N flips (default 16)
  --out FILE.png         write the repaired picture (new filled pixels take
                         the colour of their filled neighbours)

  --max-nodes N          give up a uniqueness proof after N guesses (20000)
  --time-limit SECONDS   give up a puzzle's search after this long (off);
                         such a puzzle is reported "not decided" and fails

Exit code: 0 every puzzle passes (non-empty, unique, line-solvable), 1 some
puzzle or collection fails, 2 bad usage or unreadable input, 77 nothing to
check (a collection that does not exist yet, without --require).
)";

// Filled once by ParseArgs and passed as const from then on. The initialisers are the defaults, so
// an option that is not given needs no handling elsewhere.
struct Options {
    std::vector<std::string> files;
    std::string assets;
    std::string collection = "all";
    std::string blackPattern;
    std::string out;
    bool require = false;
    bool rules = true;
    bool json = false;
    bool summary = false;
    bool quiet = false;
    bool repair = false;
    bool hasRect = false;
    // X, Y and side length in that order, meaningful only when hasRect is set. A square at 0,0 is
    // valid, so the numbers alone cannot tell whether --rect was given.
    int rect[3] = {0, 0, 0};
    int maxChanges = 16;
    // Taken from SolveLimits so that the tool and the solver share one default.
    long maxNodes = nonocheck::SolveLimits{}.maxSearchNodes;
    double timeLimit = 0;
};

// Bad usage: the message names the option or the input; exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole number in [low, high], every character of it a digit.
long ParseCount(const std::string& option, const std::string& text, long low, long high) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars neither skips blanks nor takes a plus sign, and it stops at the first character
    // it cannot use. Comparing end with the end of the text therefore refuses "12x", for which
    // value would already hold 12.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size() || text[0] == '+') {
        throw UsageError(option + ": \"" + text + "\" is not a whole number");
    }
    // For digits too large for a long, from_chars still moves end past them but leaves value at 0.
    // Such a number passes the test above, so ec has to be looked at here as well as value. A
    // minus sign parses, and "-5" is turned away by the lower bound.
    if (ec == std::errc::result_out_of_range || value < low || value > high) {
        throw UsageError(option + ": " + text + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
    }
    return value;
}

// Seconds: a positive decimal number such as 60 or 0.5.
double ParseSeconds(const std::string& option, const std::string& text) {
    double value = 0;
    // The fixed format leaves an exponent unread, so "1e3" stops at the "e" and is refused by the
    // end test below.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError(option + ": \"" + text + "\" is not a number of seconds");
    }
    // Written as a negation because from_chars accepts "nan", and every comparison with NaN is
    // false: value <= 0 would let it through. "inf" fails the upper bound.
    if (!(value > 0) || value > 1e6) throw UsageError(option + ": " + text + " is out of range (more than 0, at most 1000000 seconds)");
    return value;
}

// Reads the arguments from left to right, so a repeated option keeps its last value, while file
// names add up in the order given. Conflicts between options are judged after the loop, which
// makes their order on the command line irrelevant.
Options ParseArgs(int argc, char** argv, bool* help) {
    Options o;
    *help = false;
    // Takes the argument after the option and moves the loop's own index onto it, hence the
    // reference: otherwise the value would be read again as a file name. The value is taken
    // whatever it looks like, even with a leading dash.
    auto need = [&](int& i) -> std::string {
        if (i + 1 >= argc) throw UsageError(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            *help = true;
            // Leaves before the checks below the loop, so --help works without any input. A bad
            // option to its left has already thrown by then.
            return o;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--summary") {
            o.summary = true;
        } else if (a == "--quiet" || a == "-q") {
            o.quiet = true;
        } else if (a == "--require") {
            o.require = true;
        } else if (a == "--no-rules") {
            o.rules = false;
        } else if (a == "--repair") {
            o.repair = true;
        } else if (a == "--assets") {
            o.assets = need(i);
        } else if (a == "--collection") {
            o.collection = need(i);
            if (o.collection != "all" && o.collection != "nonolo" && o.collection != "BigMap") {
                throw UsageError("--collection: unknown collection \"" + o.collection + "\" (nonolo, BigMap or all)");
            }
        } else if (a == "--bigmap-black") {
            o.blackPattern = need(i);
        } else if (a == "--out") {
            o.out = need(i);
        } else if (a == "--max-changes") {
            // The upper bound of 100000 also keeps the narrowing to int from losing anything.
            o.maxChanges = static_cast<int>(ParseCount(a, need(i), 1, 100000));
        } else if (a == "--max-nodes") {
            o.maxNodes = ParseCount(a, need(i), 1, 1000000000000L);
        } else if (a == "--time-limit") {
            o.timeLimit = ParseSeconds(a, need(i));
        } else if (a == "--rect") {
            const std::string text = need(i);
            try {
                const auto square = nonocheck::ParseSquare(text);
                // The copy writes as many numbers as the parsed square holds, and rect has room
                // for three.
                std::copy(square.begin(), square.end(), o.rect);
            } catch (const std::invalid_argument& e) {
                throw UsageError("--rect: " + std::string(e.what()));
            }
            // Only the size can be judged here. Whether the square lies on the picture depends on
            // the file, so PictureGrid finds that out once the picture is loaded.
            if (o.rect[2] <= 0) throw UsageError("--rect: the size " + std::to_string(o.rect[2]) + " must be at least 1");
            o.hasRect = true;
        } else if (!a.empty() && a[0] == '-') {
            throw UsageError("unknown option " + a + " (see --help)");
        } else {
            o.files.push_back(a);
        }
    }
    // Together with the --repair test two lines down, this guarantees RunRepair at least one file:
    // without --assets the list cannot be empty.
    if (o.files.empty() && o.assets.empty()) throw UsageError("nothing to check (see --help)");
    if (!o.out.empty() && !o.repair) throw UsageError("--out writes a repaired picture: it needs --repair");
    if (o.repair && !o.assets.empty()) throw UsageError("--repair works on picture files, not on --assets");
    if (o.collection != "all" && o.assets.empty()) throw UsageError("--collection needs --assets");
    if (o.json && o.summary) throw UsageError("--json and --summary are one or the other (the JSON has every result)");
    return o;
}

// Every input file is looked at before any is checked, so a typo in the
// tenth name does not cost the time of the first nine.
void CheckInputFiles(const Options& o) {
    if (!o.assets.empty()) {
        std::error_code ec;
        // With an error code, status reports failure in its result and does not throw. A path that
        // cannot be looked up then counts as not existing and gets the message worded here.
        const auto status = std::filesystem::status(o.assets, ec);
        if (!std::filesystem::exists(status)) throw UsageError("--assets " + o.assets + ": no such folder");
        if (!std::filesystem::is_directory(status)) throw UsageError("--assets " + o.assets + ": not a folder");
    }
    for (const auto& file : o.files) {
        std::error_code ec;
        const auto status = std::filesystem::status(file, ec);
        if (!std::filesystem::exists(status)) throw UsageError(file + ": no such file");
        if (std::filesystem::is_directory(status)) throw UsageError(file + ": is a folder, not a puzzle file");
    }
}

// The picture, or the --rect square of it; a square off the picture is bad
// usage, named with the file.
nonocheck::Grid PictureGrid(const Options& o, const std::string& file, const nonocheck::Picture& pic) {
    if (!o.hasRect) return nonocheck::WholePicture(pic);
    try {
        // Only out_of_range is reworded, to add the file name that the cutting code does not know.
        // Other exceptions pass through to main unchanged.
        return nonocheck::CutSquare(pic, o.rect[0], o.rect[1], o.rect[2]);
    } catch (const std::out_of_range& e) {
        throw UsageError(file + ": --rect: " + e.what());
    }
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length test must come first: for a shorter s the unsigned subtraction would wrap round
    // to a huge position and compare would throw. Case counts, so "a.PNG" does not end with
    // ".png".
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Colour of a newly filled pixel: the first filled neighbour's, else dark grey.
void PaintFlip(nonocheck::Picture& pic, int x, int y, bool filled) {
    // Four bytes a pixel, row by row: in a picture 10 wide, x 3 and y 2 give (2 * 10 + 3) * 4 =
    // 92. Nothing here checks the range, so the caller must pass a pixel inside the picture.
    auto* px = &pic.rgba[(static_cast<std::size_t>(y) * pic.width + x) * 4];
    if (!filled) {
        px[0] = px[1] = px[2] = px[3] = 0;
        return;
    }
    const std::uint8_t grey[4] = {64, 64, 64, 255};
    const std::uint8_t* colour = grey;
    // Looks at the 3 by 3 block first and at the 5 by 5 block only if that has no filled pixel, so
    // a touching neighbour wins over one two cells away. The pointer still being equal to grey
    // means "nothing found yet" and ends all three loops at once. Flips painted earlier count as
    // neighbours too.
    for (int r = 1; r <= 2 && colour == grey; ++r) {
        for (int dy = -r; dy <= r && colour == grey; ++dy) {
            for (int dx = -r; dx <= r && colour == grey; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= pic.width || ny >= pic.height) continue;
                const auto* n = &pic.rgba[(static_cast<std::size_t>(ny) * pic.width + nx) * 4];
                if (n[3] != 0) colour = n;
            }
        }
    }
    // Only the three colour bytes are copied. Alpha is set apart, so a half-transparent neighbour
    // still yields an opaque pixel.
    std::memcpy(px, colour, 3);
    px[3] = 255;
}

int RunRepair(const Options& o) {
    bool allSolved = true;
    for (const auto& file : o.files) {
        if (!EndsWith(file, ".png")) {
            throw UsageError("--repair works on pictures (.png), not " + file);
        }
        nonocheck::Picture pic = nonocheck::LoadPng(file);
        const int ox = o.hasRect ? o.rect[0] : 0;
        const int oy = o.hasRect ? o.rect[1] : 0;
        const nonocheck::Grid grid = PictureGrid(o, file, pic);
        // The limit applies to the cut square, not to the picture, so a large sheet is accepted as
        // long as --rect takes a small enough piece.
        if (grid.width > nonocheck::kMaxSide || grid.height > nonocheck::kMaxSide) {
            throw UsageError(file + ": larger than " + std::to_string(nonocheck::kMaxSide) + " cells a side (cut a square with --rect)");
        }
        const auto result = nonocheck::Repair(grid, {o.maxChanges});
        allSolved = allSolved && result.solved;
        // Flips are counted from the corner of the cut square, while pic is still the whole
        // picture. With --rect 40,20,10 a flip at (3, 5) lands on pixel (43, 25). The list printed
        // further down keeps the square's own coordinates.
        for (const auto& f : result.flips) PaintFlip(pic, ox + f.x, oy + f.y, f.filled);
        if (!o.out.empty()) nonocheck::SavePng(o.out, pic);
        if (o.json) {
            std::cout << nonocheck::RepairJson(file, result);
        } else {
            std::cout << file << ": " << (result.solved ? "repaired" : "not repaired") << " with " << result.flips.size() << " flips";
            if (!result.solved) std::cout << ", " << result.undecided << " cells still open";
            std::cout << '\n';
            for (const auto& f : result.flips) {
                std::cout << "  (" << f.x << ", " << f.y << ") -> " << (f.filled ? "filled" : "empty") << '\n';
            }
            std::cout << nonocheck::GridToText(result.grid);
        }
    }
    return allSolved ? kExitPass : kExitFail;
}

int Run(const Options& o) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Two solutions are enough to disprove uniqueness, so the solver may stop there. The values
    // follow the field order of SolveLimits, and a time of 0 means no limit.
    const nonocheck::SolveLimits limits{2, o.maxNodes, o.timeLimit};
    std::vector<nonocheck::PuzzleReport> reports;
    std::vector<std::string> errors;
    bool checkedSomething = !o.files.empty();
    bool skipped = false;

    if (!o.assets.empty()) {
        // Handles one collection from its loading errors to its reports. A missing one becomes
        // either an error or a skip, and neither stops the other collection. One that is present
        // counts as checked even if it holds no puzzles.
        auto take = [&](const char* name, nonocheck::Catalogue catalogue) {
            if (!catalogue.present) {
                if (o.require) {
                    errors.push_back(std::string(name) + ": the collection does not exist");
                } else {
                    skipped = true;
                    // Held back under --json so that standard output carries nothing but the JSON.
                    if (!o.json) std::cout << name << ": not present, skipped\n";
                }
                return;
            }
            checkedSomething = true;
            for (const auto& e : catalogue.errors) errors.push_back(std::string(name) + ": " + e);
            std::vector<nonocheck::PuzzleReport> checked;
            for (const auto& p : catalogue.puzzles) checked.push_back(nonocheck::CheckPacked(p, limits));
            if (o.rules) {
                // The rules get this collection's puzzles and reports in the same order, entry for
                // entry, before they are merged with those of the other inputs.
                for (const auto& e : nonocheck::ApplyCollectionRules(catalogue.puzzles, checked)) errors.push_back(std::string(name) + ": " + e);
            }
            reports.insert(reports.end(), checked.begin(), checked.end());
        };
        if (o.collection == "all" || o.collection == "nonolo") take("Xml/nonolo", nonocheck::LoadItemCatalogue(o.assets));
        if (o.collection == "all" || o.collection == "BigMap") take("Xml/BigMap", nonocheck::LoadStoryCatalogue(o.assets, o.blackPattern));
    }
    for (const auto& file : o.files) {
        if (EndsWith(file, ".png")) {
            const nonocheck::Picture pic = nonocheck::LoadPng(file);
            const nonocheck::Grid grid = PictureGrid(o, file, pic);
            reports.push_back(nonocheck::CheckGrid(file, grid, limits));
        } else {
            reports.push_back(nonocheck::CheckClues(file, nonocheck::LoadClueFile(file), limits));
        }
    }
    // Taken before any printing, so it covers loading and checking but not output.
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    int failing = 0;
    // Counted over all reports before output, so --quiet hides passing puzzles without changing
    // the totals or the exit code.
    for (const auto& r : reports) failing += r.Passes() ? 0 : 1;
    if (o.json) {
        std::cout << nonocheck::JsonReport(reports, errors, total);
    } else {
        for (const auto& r : reports) {
            if (!o.quiet || !r.Passes()) std::cout << nonocheck::TextReport(r);
        }
        for (const auto& e : errors) std::cout << "error: " << e << '\n';
        if (o.summary) std::cout << '\n' << nonocheck::SummaryTable(reports) << '\n';
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.1f", total);
        std::cout << "checked " << reports.size() << " puzzles in " << ms << " ms: " << (reports.size() - failing) << " pass, " << failing
                  << " fail" << (errors.empty() ? "" : ", " + std::to_string(errors.size()) + " collection errors") << '\n';
    }
    // Failure is tested before the skip: with --assets alone, one collection missing and a failing
    // puzzle in the other give 1, not 77. Errors from a collection fail the run even when every
    // puzzle passes.
    if (failing > 0 || !errors.empty()) return kExitFail;
    if (!checkedSomething && skipped) return kExitSkipped;
    return kExitPass;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        bool help = false;
        const Options o = ParseArgs(argc, argv, &help);
        if (help) {
            std::cout << kHelp;
            return kExitPass;
        }
        CheckInputFiles(o);
        if (o.repair) return RunRepair(o);
        // Run prints its reports only after the last input is done, so an exception from one
        // unreadable file leaves the results of the others unprinted.
        return Run(o);
    } catch (const std::exception& e) {
        // Usage, unreadable files, clue files that are not clue files: one line each.
        std::cerr << "nonogram-check: " << e.what() << '\n';
        return kExitUsage;
    }
}
