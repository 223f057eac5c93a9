/*
 * Converts between Clues and the plain text clue format. LoadClueFile reads a file and passes its
 * text to ParseClueText, which strips comments, follows the section headings and sends each
 * remaining line to ParseRuns. ClueText writes the same format back. Parse errors are thrown as
 * ClueFileError with a line number, and the file loader puts the path in front.
 */
#include "tools/checker/ClueFile.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace nonocheck {

namespace {

// Also removes the carriage return that Windows line endings leave, as files are opened in binary
// mode.
std::string Trim(const std::string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])) != 0) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])) != 0) --e;
    return s.substr(b, e - b);
}

// Zero is valid only as the whole line; "1 0" throws.
std::vector<int> ParseRuns(const std::string& text, int lineNo) {
    if (text == "-" || text == "0") return {};
    std::vector<int> runs;
    std::string item;
    auto flush = [&] {
        // Nothing is pending between two separators, so "3, 1" gives 3 and 1.
        if (item.empty()) return;
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(item, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // Rejects partly numeric items: for "3x" only one of two characters is used.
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
    // The last number has no separator after it.
    flush();
    return runs;
}

}  // namespace

Clues ParseClueText(const std::string& text) {
    Clues clues;
    // Points at the list being filled. A repeated heading continues its list, and either section
    // may come first.
    std::vector<std::vector<int>>* section = nullptr;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const auto hash = raw.find('#');
        const std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        // Skipped lines add no clue, so an empty row has to be written as "0" or "-".
        if (line.empty()) continue;
        if (line == "rows") {
            section = &clues.rows;
        } else if (line == "columns") {
            section = &clues.cols;
        } else if (section == nullptr) {
            throw ClueFileError("line " + std::to_string(lineNo) + ": clues before \"rows\" or \"columns\"");
        } else {
            section->push_back(ParseRuns(line, lineNo));
        }
    }
    if (clues.rows.empty() || clues.cols.empty()) throw ClueFileError("a clue file needs both \"rows\" and \"columns\"");
    clues.height = static_cast<int>(clues.rows.size());
    clues.width = static_cast<int>(clues.cols.size());
    return clues;
}

Clues LoadClueFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ClueFileError("cannot read clue file " + path);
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
            // Without the "0" the parser would skip the line and the puzzle would lose a row or
            // column.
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
