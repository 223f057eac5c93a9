/*
 * Holds int and text entries in a sorted map and keeps them across runs in a checksummed text
 * file. Constructing a store with a path loads the file; getters and setters then touch only
 * memory, until Save encodes the whole map and swaps in a new file. Load accepts a file only if
 * Decode confirms its layout, entry count and hash; otherwise it moves the file aside and starts
 * empty. Encode and Decode must change together.
 */
#include "engine/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

// File layout, one entry a line, fields separated by one space:
//   nonogram-store 1
//   i <key> <decimal>
//   s <key> <text>
//   end <entry count> <FNV-1a 64 of every byte before this line, hex>
// Keys and texts escape backslash, space, newline and carriage return.
constexpr std::string_view kHeader = "nonogram-store 1\n";

// The unsigned cast gives the same hash whether char is signed or not, and the product wraps
// modulo 2^64. Changing a constant would make Decode refuse files already written.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Leaves no raw space or newline in a field, so Decode can split on them: "a b" becomes a\sb.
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

// Fails on an unknown escape or a lone backslash at the end; out may then hold part of the text.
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

// from_chars stops at the first character it can't use, so the end is compared too: "12x" fails
// although 12 was read. Overflow fails through ec.
template <class T>
bool ParseWhole(std::string_view text, T& value, int base = 10) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc{} && end == text.data() + text.size();
}

// write may take fewer bytes than asked, so the loop goes on with the rest and retries after a
// signal. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes `bytes` to a new file beside `target`, syncs it and renames it over
// `target`, then syncs the folder so the rename itself survives a power cut.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    std::error_code ec;
    std::filesystem::path folder = target.parent_path();
    // The result isn't checked here: without the folder, the open below fails and reports it.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::filesystem::path temp = target;
    temp += ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the target name
    // on an incomplete file.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    // close can report a write error too, but an earlier error keeps its message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is already in place, so a failure to sync the folder doesn't change the result.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

KeyValueStore& KeyValueStore::Main() {
    static KeyValueStore store;
    return store;
}

// Assigns into the object that Main returns, so references already held stay valid and see the new
// entries.
void KeyValueStore::Open(std::filesystem::path file) { Main() = KeyValueStore(std::move(file)); }

// A key stored as text gives the fallback too; nothing is converted. GetString treats ints
// likewise.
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

// Looking up first means a std::string key is built only for a new entry. Assigning to an existing
// one also replaces its type.
void KeyValueStore::SetInt(std::string_view key, int value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), value);
    } else {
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

// Without a file the store lives in memory only and saving counts as done. On failure dirty_ keeps
// its value, so the changes still show as unsaved.
bool KeyValueStore::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!ReplaceFile(file_, Encode(entries_), error)) {
        Log::Error("Could not save the stored settings to " + file_.string() + ": " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

// With one int entry "a b" of 5, the header is followed by the line i a\sb 5 and an end line with
// count 1.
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
    // The hash is taken before the footer is appended, so it covers the same bytes that Decode
    // hashes up to lineStart.
    std::snprintf(footer, sizeof footer, "end %zu %016" PRIx64 "\n", entries.size(), Fnv1a(text));
    text += footer;
    return text;
}

// Succeeds only at a matching end line. On false, entries may hold the lines read so far, so the
// caller must clear it, as Load does.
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
            // Nothing may follow the end line, and comparing the map size with the line count
            // refuses repeated keys.
            return pos == text.size() && expectedCount == count && entries.size() == count &&
                   expectedHash == Fnv1a(text.substr(0, lineStart));
        }
        if (line.size() < 2 || (line[0] != 'i' && line[0] != 's') || line[1] != ' ') return false;
        std::string_view fields = line.substr(2);
        // The first space ends the key, since spaces inside it are escaped. An empty text value is
        // valid; an empty int is refused by ParseWhole.
        std::size_t space = fields.find(' ');
        if (space == std::string_view::npos) return false;
        std::string key;
        if (!Unescape(fields.substr(0, space), key)) return false;
        std::string_view raw = fields.substr(space + 1);
        if (line[0] == 'i') {
            int n = 0;
            if (!ParseWhole(raw, n)) return false;
            entries[key] = n;
        } else {
            std::string value;
            if (!Unescape(raw, value)) return false;
            entries[key] = std::move(value);
        }
        ++count;
    }
    return false;  // no end line: the file was cut short
}

void KeyValueStore::Load() {
    entries_.clear();
    dirty_ = false;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // a first run: nothing stored yet
    std::ostringstream bytes;
    bytes << in.rdbuf();
    in.close();
    if (Decode(bytes.str(), entries_)) return;
    entries_.clear();
    std::filesystem::path bad = file_;
    bad += ".bad";
    std::error_code ec;
    // Moving the damaged file aside keeps the next Save from overwriting it. An earlier .bad file
    // is replaced, and a failed rename is ignored.
    std::filesystem::rename(file_, bad, ec);
    Log::Warning("The stored settings in " + file_.string() + " were damaged; starting from empty settings");
}

}  // namespace engine
