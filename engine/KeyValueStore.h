#pragma once
// The persistent key-value store of integers and strings (the player's options
// and progress). Writes go to memory; Save() flushes them to one file in the data
// folder. A flush writes a new file, syncs it to disk and renames it over the old
// one, so a crash at any moment leaves either the old store or the new one. The
// file carries a checksum: a torn or corrupt file reads as an empty store with one
// warning (the bad file is kept beside it as "<name>.bad"), never a crash.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<int, std::string>;

    // An in-memory store with no file: Save() does nothing and succeeds.
    KeyValueStore() = default;
    // A store kept in `file`, read at once (missing file: empty store).
    explicit KeyValueStore(std::filesystem::path file);

    // The store the game uses. In memory until Open() gives it a file.
    [[nodiscard]] static KeyValueStore& Main();
    // Points the main store at `file` and reads it (unsaved changes are dropped).
    static void Open(std::filesystem::path file);

    // Typed reads: a missing key, or a key of the other type, gives the fallback.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Flushes every change to the file. False (and an error line in the log) when
    // the file could not be written; the old file is then left as it was.
    bool Save();

    // Every key in key order (for the headless dump).
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& entries() const { return entries_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    // Whether there are changes that Save() has not written yet.
    [[nodiscard]] bool dirty() const { return dirty_; }

    // The file's text for these entries, and back; Decode gives false on any
    // damage (bad header, bad line, wrong count or checksum).
    [[nodiscard]] static std::string Encode(const std::map<std::string, Value, std::less<>>& entries);
    [[nodiscard]] static bool Decode(std::string_view text, std::map<std::string, Value, std::less<>>& entries);

private:
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> entries_;
    bool dirty_ = false;
};

}  // namespace engine
