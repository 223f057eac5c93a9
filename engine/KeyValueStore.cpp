/*
 * Holds typed entries in a sorted map and moves them to and from a checksummed text file. Load
 * reads the file through the strict Decode; when that fails, Salvage collects the lines that still
 * parse, the original bytes are set aside and the survivors are saved back. The setters change the
 * map and mark it dirty, and Save encodes the whole map and hands it to AtomicFile. Encode, Decode
 * and Salvage must agree on the header, the escapes and the hash, so they have to change together.
 */
#include "engine/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/StateDump.h"

namespace engine {
namespace {

// File layout, one entry a line, fields separated by one space:
//   nonogram-store 1
//   i <key> <decimal>
//   s <key> <text>
//   end <entry count> <FNV-1a 64 of every byte before this line, hex>
// Keys and texts escape backslash, space, newline and carriage return.
constexpr std::string_view kHeader = "nonogram-store 1\n";

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : bytes) {
        // Without the cast, a byte such as 0xC3 would be sign-extended where char is signed and
        // change the upper bits too, so the hash of one file would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A raw space or newline inside a key would be taken for the end of the field or the line on
// reading, so "a b" is stored as a\sb. The backslash is escaped as well, so a literal \s in the
// text comes back unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ' ': out += "\\s"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

// Reverses AppendEscaped. A backslash at the end or before an unknown letter gives false, and out
// then holds the part decoded so far.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// Succeeds when the number uses up the whole text: "12x" stops at the x and fails, and 2147483648
// is out of range for a 32-bit int and fails too.
template <class T>
bool ParseWhole(std::string_view text, T& value, int base = 10) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc{} && end == text.data() + text.size();
}

// One "i <key> <decimal>" or "s <key> <text>" line; false when it does not read.
bool ReadEntryLine(std::string_view line, std::string& key, KeyValueStore::Value& value) {
    if (line.size() < 2 || (line[0] != 'i' && line[0] != 's') || line[1] != ' ') return false;
    std::string_view fields = line.substr(2);
    // Spaces inside a key are escaped, so the first plain space ends it. "s name " is a valid
    // entry with an empty text, while "i level " fails in ParseWhole.
    std::size_t space = fields.find(' ');
    if (space == std::string_view::npos) return false;
    if (!Unescape(fields.substr(0, space), key)) return false;
    std::string_view raw = fields.substr(space + 1);
    if (line[0] == 'i') {
        int n = 0;
        if (!ParseWhole(raw, n)) return false;
        value = n;
    } else {
        std::string text;
        if (!Unescape(raw, text)) return false;
        value = std::move(text);
    }
    return true;
}

std::string Plural(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

KeyValueStore& KeyValueStore::Main() {
    static KeyValueStore store;
    return store;
}

void KeyValueStore::Open(std::filesystem::path file) {
    // The new store finishes Load before it replaces the old one's state. References to Main()
    // stay valid because the object is assigned to, not recreated.
    Main() = KeyValueStore(std::move(file));
    StateDump::SetSection("storeFile", [] {
        const KeyValueStore& store = Main();
        const auto textOrNull = [](const std::string& text) { return text.empty() ? Json() : Json(text); };
        Json section = Json::MakeObject();
        section.Set("file", store.file().filename().string());
        section.Set("writable", store.writeProblem().empty());
        section.Set("writeProblem", textOrNull(store.writeProblem()));
        section.Set("damage", textOrNull(store.damage()));
        section.Set("setAside", textOrNull(store.setAside().filename().string()));
        return section;
    });
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), value);
    } else {
        // Assigning to the variant also changes the type it holds, so a key that stored a string
        // is an integer from here on.
        it->second = value;
    }
    dirty_ = true;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::string(value));
    } else {
        it->second = std::string(value);
    }
    dirty_ = true;
}

bool KeyValueStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    entries_.clear();
    dirty_ = true;
}

bool KeyValueStore::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    std::error_code ec;
    // A bare file name has no parent folder to make. The error code is not looked at; the write
    // below decides the result.
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
    // A failure leaves dirty_ alone, so unsaved changes still count as unsaved and a later Save()
    // writes the full map again.
    if (!AtomicFile::Write(file_, Encode(entries_), &error)) {
        // Said once: the store goes on in memory, and a later flush may work.
        if (!writeProblemSaid_) {
            Log::Error("Could not save the stored settings to " + file_.string() + ": " + error +
                       "; options and progress are kept only until the game closes");
        }
        writeProblemSaid_ = true;
        writeProblem_ = error;
        return false;
    }
    // writeProblemSaid_ is not reset here, so a failure after a good save is recorded but not
    // logged again.
    writeProblem_.clear();
    dirty_ = false;
    return true;
}

// The map's key order makes equal contents give equal text, and inPlace in Salvage relies on that
// order to tell which of two lines is misplaced.
std::string KeyValueStore::Encode(const std::map<std::string, Value, std::less<>>& entries) {
    std::string text(kHeader);
    for (const auto& [key, value] : entries) {
        text += std::holds_alternative<int>(value) ? "i " : "s ";
        AppendEscaped(text, key);
        text += ' ';
        if (const int* n = std::get_if<int>(&value)) {
            text += std::to_string(*n);
        } else {
            AppendEscaped(text, std::get<std::string>(value));
        }
        text += '\n';
    }
    char footer[64];
    // The hash is taken before the footer is appended, so it covers the header and the entry
    // lines. With a 64-bit size_t the longest footer is 42 characters, which fits the buffer.
    std::snprintf(footer, sizeof footer, "end %zu %016" PRIx64 "\n", entries.size(), Fnv1a(text));
    text += footer;
    return text;
}

// Stops at the first fault and leaves the entries read so far in the map, so they must not be used
// after false. Load passes the same map on to Salvage, which clears it first.
bool KeyValueStore::Decode(std::string_view text, std::map<std::string, Value, std::less<>>& entries) {
    entries.clear();
    if (text.substr(0, kHeader.size()) != kHeader) return false;
    std::size_t pos = kHeader.size();
    std::size_t count = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) return false;  // a torn last line
        std::string_view line = text.substr(pos, eol - pos);
        std::size_t lineStart = pos;
        pos = eol + 1;
        if (line.substr(0, 4) == "end ") {
            std::string_view rest = line.substr(4);
            std::size_t space = rest.find(' ');
            if (space == std::string_view::npos) return false;
            std::size_t expectedCount = 0;
            std::uint64_t expectedHash = 0;
            if (!ParseWhole(rest.substr(0, space), expectedCount) ||
                !ParseWhole(rest.substr(space + 1), expectedHash, 16)) {
                return false;
            }
            // pos is already past this line's newline, so equality means nothing follows it. A
            // repeated key overwrites its entry below: two lines for one key give count 2 but size
            // 1, and the text is refused.
            return pos == text.size() && expectedCount == count && entries.size() == count &&
                   expectedHash == Fnv1a(text.substr(0, lineStart));
        }
        std::string key;
        Value value;
        if (!ReadEntryLine(line, key, value)) return false;
        entries[key] = std::move(value);
        ++count;
    }
    return false;  // no end line: the file was cut short
}

std::string KeyValueStore::Salvage(std::string_view text, std::map<std::string, Value, std::less<>>& entries) {
    entries.clear();
    std::vector<std::string> faults;
    std::size_t pos = 0;
    if (text.substr(0, kHeader.size()) == kHeader) {
        pos = kHeader.size();
    } else {
        // pos stays 0, so a damaged header line is also tried as an entry line and, unless it
        // happens to parse, counts as unread.
        faults.emplace_back("the first line is not the header");
    }
    struct Line {
        // While this is false the key may be half filled, since a line can fail on its value after
        // its key was read.
        bool read = false;
        std::string key;
        Value value;
    };
    std::vector<Line> lines;
    std::size_t unread = 0;
    std::size_t count = 0;
    bool ended = false;
    bool afterEnd = false;
    bool torn = false;
    while (pos < text.size()) {
        const std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) {
            torn = true;  // a cut-short last line may hold half a value: not taken
            break;
        }
        const std::string_view line = text.substr(pos, eol - pos);
        const std::size_t lineStart = pos;
        pos = eol + 1;
        if (line.substr(0, 4) == "end " && !ended) {
            ended = true;
            std::string_view rest = line.substr(4);
            const std::size_t space = rest.find(' ');
            std::size_t expectedCount = 0;
            std::uint64_t expectedHash = 0;
            if (space == std::string_view::npos || !ParseWhole(rest.substr(0, space), expectedCount) ||
                !ParseWhole(rest.substr(space + 1), expectedHash, 16)) {
                faults.emplace_back("the end line does not read");
            } else if (expectedCount != count || expectedHash != Fnv1a(text.substr(0, lineStart))) {
                faults.emplace_back("the checksum does not match");
            }
            continue;
        }
        // Entries after the end line are still kept when they read; they just add a fault.
        if (ended) afterEnd = true;
        ++count;
        Line& read = lines.emplace_back();
        read.read = ReadEntryLine(line, read.key, read.value);
        if (!read.read) ++unread;
    }
    // A sound file holds each key once, in key order. Of two lines of one key
    // (a damaged key that lost a character, say) the one in its place among the
    // lines around it is kept, else the first; the other counts as damaged.
    const auto inPlace = [&lines](std::size_t i) {
        // Lines that did not read and lines with the same key say nothing about the order, so the
        // walk skips them. With no such neighbour on a side, that side passes.
        const auto other = [&](std::size_t j) { return lines[j].read && lines[j].key != lines[i].key; };
        std::size_t before = i;
        while (before > 0 && !other(before - 1)) --before;
        std::size_t after = i + 1;
        while (after < lines.size() && !other(after)) ++after;
        return (before == 0 || lines[before - 1].key < lines[i].key) &&
               (after == lines.size() || lines[i].key < lines[after].key);
    };
    std::map<std::string, std::size_t, std::less<>> chosen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].read) continue;
        auto [it, fresh] = chosen.emplace(lines[i].key, i);
        // Example: ab lost its first letter and the keys read a, b, ac, b, c. The b at 1 comes
        // before ac, so it is out of place; the b at 3 lies between ac and c, so it replaces 1. If
        // both or neither fit, the first stays.
        if (!fresh && !inPlace(it->second) && inPlace(i)) it->second = i;
    }
    for (const auto& [key, i] : chosen) entries.emplace(key, std::move(lines[i].value));
    // Adds the lines that read but lost to another line of their key. In that example five lines
    // read and four keys were chosen, so one more counts as unread.
    unread += static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.read; })) -
              chosen.size();
    if (unread > 0) faults.insert(faults.begin(), Plural(unread, "line does", "lines do") + " not read");
    if (torn) faults.emplace_back("the last line is cut short");
    if (!ended) faults.emplace_back("the end line is missing");
    if (afterEnd) faults.emplace_back("lines follow the end line");
    std::string what;
    for (const std::string& fault : faults) what += (what.empty() ? "" : ", ") + fault;
    return what;
}

void KeyValueStore::Load() {
    entries_.clear();
    dirty_ = false;
    // Done before the existence check below, since a first save that was killed can leave a
    // temporary file with no store beside it.
    if (AtomicFile::RemoveStaleTemp(file_)) {
        Log::Info("Removed " + AtomicFile::TempOf(file_).filename().string() + ", left by a save that was cut short");
    }
    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    // A missing folder is not a problem yet, because Save() creates it; the probe runs where the
    // folder already exists.
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) {
        if (std::optional<std::string> problem = AtomicFile::WriteProblem(file_)) {
            writeProblem_ = *problem;
            // Save() checks this flag, so the same problem is not logged a second time.
            writeProblemSaid_ = true;
            Log::Error("The stored settings cannot be written to " + file_.string() + " (" + *problem +
                       "); options and progress are kept only until the game closes");
        }
    }
    if (!std::filesystem::is_regular_file(file_, ec)) return;  // a first run: nothing stored yet
    std::optional<std::string> bytes = AtomicFile::Read(file_);
    if (!bytes) {
        damage_ = "the file cannot be read";
    } else if (Decode(*bytes, entries_)) {
        return;
    } else {
        damage_ = Salvage(*bytes, entries_);
        if (damage_.empty()) damage_ = "the file does not read";
    }
    std::string kept = "it could not be kept";
    if (bytes) {
        if (std::optional<std::filesystem::path> aside = AtomicFile::SetAside(file_, *bytes)) {
            setAside_ = *aside;
            kept = "the damaged file is kept as " + aside->filename().string();
        }
    }
    Log::Warning("The stored settings in " + file_.string() + " were damaged (" + damage_ + "); " +
                 (entries_.empty() ? std::string("no key could be kept")
                                   : "the " + Plural(entries_.size(), "key", "keys") + " that still read " +
                                         (entries_.size() == 1 ? "is" : "are") + " kept") +
                 ", " + kept);
    // Once a copy is aside, the kept keys replace the damaged file at once, so the
    // next start reads a sound one.
    dirty_ = true;
    // Without a copy aside, writing now would replace the damaged file with nothing kept of it, so
    // the surviving keys stay in memory, marked dirty, until the next Save() call.
    if (!setAside_.empty()) Save();
}

}  // namespace engine
