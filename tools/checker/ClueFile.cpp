/*
 * Turns clue text into row and column run lists and back. Parsing strips comments and blanks from
 * each line, lets a section header choose the list that following lines go to, and checks the
 * finished clues for size and consistency. The text line of each clue is remembered beside it, so
 * an error found only at the end can still name its line. Loading a file adds the path in front of
 * such messages.
 */
#include "tools/checker/ClueFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nonocheck {

namespace {

// Text of nothing but white space gives an empty string. The casts matter because isspace is
// undefined for negative char values, which bytes outside ASCII can have.
std::string Trim(const std::string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])) != 0) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])) != 0) --e;
    return s.substr(b, e - b);
}

// Splits at commas and white space, and separators in a row count as one, so "3,,1" gives 3 and 1.
// Zero is accepted only as the whole line: "0 3" is an error.
std::vector<int> ParseRuns(const std::string& text, int lineNo) {
    if (text == "-" || text == "0") return {};
    std::vector<int> runs;
    std::string item;
    auto flush = [&] {
        if (item.empty()) return;
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(item, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoi stops at the first character that is not part of the number, so "12x" gives 12 with
        // 2 of 3 characters used and is refused here. A failed conversion leaves used at 0 and
        // ends here too.
        if (used != item.size() || value <= 0 || value > 100000) {
            throw ClueFileError("line " + std::to_string(lineNo) + ": \"" + item + "\" is not a run length");
        }
        runs.push_back(value);
        item.clear();
    };
    for (char c : text) {
        if (c == ',' || std::isspace(static_cast<unsigned char>(c)) != 0) {
            flush();
        } else {
            item += c;
        }
    }
    // The last item has no separator after it and would be lost without this call.
    flush();
    return runs;
}

}  // namespace

Clues ParseClueText(const std::string& text) {
    Clues clues;
    std::vector<std::vector<int>>* section = nullptr;
    std::vector<int>* sectionLines = nullptr;
    // Both lists grow in step with the clue rows and columns, so the same index finds a clue and
    // its text line.
    std::vector<int> rowLines;  // the text line of each row's clue, for messages
    std::vector<int> colLines;
    int rowsHeader = 0;
    int colsHeader = 0;
    int sizeLine = 0;
    int sizeW = 0;
    int sizeH = 0;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto where = [](int n) { return "line " + std::to_string(n) + ": "; };
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the numbers match what an editor
        // shows.
        ++lineNo;
        const auto hash = raw.find('#');
        const std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;
        if (line == "rows" || line == "columns") {
            int& header = line == "rows" ? rowsHeader : colsHeader;
            if (header != 0) {
                throw ClueFileError(where(lineNo) + "a second \"" + line + "\" section (the first is on line " + std::to_string(header) + ")");
            }
            header = lineNo;
            section = line == "rows" ? &clues.rows : &clues.cols;
            // From here on clue lines go to this section. The two sections may come in either
            // order, but each only once.
            sectionLines = line == "rows" ? &rowLines : &colLines;
        } else if (line.rfind("size", 0) == 0 && section == nullptr && sizeLine == 0) {
            // "size N" or "size W H": optional, checked against the clue lines.
            const std::vector<int> dims = ParseRuns(Trim(line.substr(4)), lineNo);
            if (dims.empty() || dims.size() > 2) throw ClueFileError(where(lineNo) + "\"size\" takes a side or a width and a height");
            sizeLine = lineNo;
            sizeW = dims[0];
            sizeH = dims.size() == 2 ? dims[1] : dims[0];
        } else if (section == nullptr) {
            throw ClueFileError(where(lineNo) + "clues before \"rows\" or \"columns\"");
        } else {
            section->push_back(ParseRuns(line, lineNo));
            sectionLines->push_back(lineNo);
        }
    }
    if (rowsHeader == 0 || colsHeader == 0) {
        throw ClueFileError(std::string("no \"") + (rowsHeader == 0 ? "rows" : "columns") + "\" section: a clue file needs both \"rows\" and \"columns\"");
    }
    if (clues.rows.empty()) throw ClueFileError(where(rowsHeader) + "\"rows\" has no clue lines");
    if (clues.cols.empty()) throw ClueFileError(where(colsHeader) + "\"columns\" has no clue lines");
    clues.height = static_cast<int>(clues.rows.size());
    clues.width = static_cast<int>(clues.cols.size());
    if (sizeLine != 0 && (sizeW != clues.width || sizeH != clues.height)) {
        throw ClueFileError(where(sizeLine) + "size " + std::to_string(sizeW) + " x " + std::to_string(sizeH) + " but the clues are " +
                            std::to_string(clues.width) + " x " + std::to_string(clues.height));
    }
    // A misfit with a line index is reported at its text line; one with a negative index concerns
    // the puzzle as a whole and carries only a message.
    const ClueMisfit misfit = FindMisfit(clues);
    if (misfit.line >= 0) {
        const int at = misfit.isRow ? rowLines[misfit.line] : colLines[misfit.line];
        throw ClueFileError(where(at) + misfit.message);
    }
    if (!misfit.message.empty()) throw ClueFileError(misfit.message);
    return clues;
}

Clues LoadClueFile(const std::string& path) {
    std::error_code ec;
    // The error code form does not throw. Folders are refused first because on some platforms
    // opening one succeeds and the failure shows only on reading.
    if (std::filesystem::is_directory(path, ec)) throw ClueFileError(path + ": is a folder, not a puzzle file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ClueFileError(path + ": cannot read the file");
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return ParseClueText(text.str());
    } catch (const ClueFileError& e) {
        throw ClueFileError(path + ": " + e.what());
    }
}

std::string ClueText(const Clues& clues) {
    std::string out;
    auto section = [&out](const char* title, const std::vector<std::vector<int>>& lines) {
        out += title;
        out += '\n';
        for (const auto& runs : lines) {
            // An empty line must be written as "0", since the parser skips blank lines and the
            // clues after it would move up by one.
            if (runs.empty()) out += '0';
            for (std::size_t i = 0; i < runs.size(); ++i) {
                if (i > 0) out += ' ';
                out += std::to_string(runs[i]);
            }
            out += '\n';
        }
    };
    section("rows", clues.rows);
    section("columns", clues.cols);
    return out;
}

}  // namespace nonocheck
