#pragma once
// The persistent key-value store of integers and strings (the player's options
// and progress). Writes go to memory; Save() flushes them to one file in the data
// folder. A flush writes a new file, syncs it to disk and renames it over the old
// one, so a crash at any moment leaves either the old store or the new one (a
// temporary file left by a kill is removed at the next start). The file carries a
// checksum. A damaged file loses only what is damaged: every line that still
// reads is kept, the file as it was is set aside beside it ("<name>.bad", or
// ".bad.2", … so an earlier copy is never overwritten), the kept keys are written
// back at once and one warning says what was lost. A file that cannot be written
// is said once (at start, or at the first failed flush); the store then goes on
// in memory.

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
    // What was wrong with the file when it was read (empty when nothing was).
    [[nodiscard]] const std::string& damage() const { return damage_; }
    // Where the damaged file was set aside (empty when it was not).
    [[nodiscard]] const std::filesystem::path& setAside() const { return setAside_; }
    // Why the file cannot be written (empty when the last flush worked, or none failed yet).
    [[nodiscard]] const std::string& writeProblem() const { return writeProblem_; }

    // The file's text for these entries, and back; Decode gives false on any
    // damage (bad header, bad line, wrong count or checksum).
    [[nodiscard]] static std::string Encode(const std::map<std::string, Value, std::less<>>& entries);
    [[nodiscard]] static bool Decode(std::string_view text, std::map<std::string, Value, std::less<>>& entries);
    // Every entry line of a damaged text that still reads; gives what was wrong
    // ("2 lines could not be read, the checksum does not match"), empty for a sound text.
    [[nodiscard]] static std::string Salvage(std::string_view text,
                                             std::map<std::string, Value, std::less<>>& entries);

private:
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> entries_;
    bool dirty_ = false;
    std::string damage_;
    std::filesystem::path setAside_;
    std::string writeProblem_;
    bool writeProblemSaid_ = false;
};

}  // namespace engine
