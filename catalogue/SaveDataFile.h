#pragma once
// The saved-boards file "SaveData2.xml" in the app's data folder: a plain XML
// document whose root "SaveDatas" holds, as one Base64 text, the cipher of the
// entries — one `SaveData` element per unfinished board with the attributes
// MapIdx, IsAutoCheck, HintCount, lifeCount and SaveInfos, in that order.
//
// Every operation reads the whole file, changes it and writes it back whole
// through AtomicFile, so a kill during a save leaves the old or the new file.
// What comes from the file is checked where it is read: an entry whose number is
// not a registered puzzle, or whose state string does not fit its board, is
// skipped with a warning (kept in the file, so a later release that knows the
// puzzle finds it). Values out of their range are mended with a warning at
// start and written back: a number written "00" is puzzle 0, hints go to 0 … 3,
// lives to 1 … side / 5 + 1; a second entry of the same puzzle is dropped. An
// unreadable file is set aside as "SaveData2.xml.bad" (".bad.2", … when that is
// taken) with a warning and made anew.
//
// A file that cannot be written (its path taken by a folder, a full or
// read-only disk) is said once, at start or at the first failed save; the
// boards are then kept in memory for the rest of the run.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "catalogue/SaveDataCipher.h"

namespace game {

class SaveDataFile {
public:
    static constexpr const char* FILE_NAME = "SaveData2.xml";
    static constexpr const char* ROOT_NAME = "SaveDatas";
    static constexpr const char* ENTRY_NAME = "SaveData";
    static constexpr int MAX_HINT_COUNT = 3;
    // The most lives a board of this side holds: the lives it starts with.
    [[nodiscard]] static int MaxLifeCount(int side) { return side / 5 + 1; }

    struct SaveEntry {
        int mapIdx = 0;
        bool isAutoCheck = true;
        int hintCount = 0;
        int lifeCount = 0;
        std::string saveInfos;  // n × n digits 0 … 3, rows from y = 0
    };
    // The cells of puzzle `mapIdx` (n × n), or 0 when there is no such puzzle.
    using CellCountOf = std::function<int(int mapIdx)>;

    // The file's document with the entries deciphered under the root, or the reason it is unreadable.
    struct Contents {
        pugi::xml_document doc;
        std::string error;  // empty when readable
        [[nodiscard]] bool ok() const { return error.empty(); }
        [[nodiscard]] pugi::xml_node root() const { return doc.document_element(); }
    };

    explicit SaveDataFile(std::filesystem::path path, std::string key = std::string(SaveDataCipher::DefaultKey()));

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] bool Exists() const;
    // Why the file cannot be written (empty when it can); the boards are then kept in memory.
    [[nodiscard]] const std::string& writeProblem() const { return writeProblem_; }
    // Where the last unreadable file was set aside this run (empty when none was).
    [[nodiscard]] const std::filesystem::path& setAside() const { return setAside_; }

    // Indexing at start: makes a missing file, sets aside and remakes an
    // unreadable one, and gives the numbers of the usable entries in file order.
    std::vector<int> LoadSavedMap(const CellCountOf& cellCountOf);
    // The usable entry of puzzle `mapIdx` whose board has `cellCount` cells;
    // nullopt when there is none (a warning when one is there but unusable).
    [[nodiscard]] std::optional<SaveEntry> GetSaveInfos(int mapIdx, int cellCount) const;
    // Writes the entry (replacing the one of its number). False when the file is
    // missing or cannot be read or written; nothing is written then.
    bool SaveMap(const SaveEntry& entry);
    // Removes the entry of `mapIdx` and gives a copy of it (valid for this
    // object's life), or a null node when there is none.
    pugi::xml_node DeleteSavedMap(int mapIdx);
    // Puts an entry back, replacing any with the same MapIdx. False when nothing was written.
    bool AddSavedMap(const pugi::xml_node& node);

    // A new file with the declaration and one empty root element.
    static bool CreateXml(const std::filesystem::path& savePath, std::string_view root);
    // The file text → its entries (pure, for the start step and tests).
    [[nodiscard]] static Contents Parse(std::string_view fileText, std::string_view key);
    // The entries under `root` → the file text.
    [[nodiscard]] static std::string Compose(const pugi::xml_node& root, std::string_view key);
    // The checked entry, or nullopt with the reason. Values out of their range
    // come back mended, each mend named in `mended`.
    [[nodiscard]] static std::optional<SaveEntry> ReadEntry(const pugi::xml_node& node, int cellCount,
                                                            std::string* why,
                                                            std::vector<std::string>* mended = nullptr);

private:
    [[nodiscard]] std::optional<std::string> ReadText() const;
    [[nodiscard]] Contents Load() const;
    bool Store(const pugi::xml_node& root);
    bool StoreText(const std::string& text);
    void KeepInMemory(const std::string& why, std::string text);
    void SetAsideAndRecreate(const std::string& why);

    std::filesystem::path path_;
    std::string key_;
    std::optional<std::string> memory_;  // the file's text while the disk takes no write
    std::string writeProblem_;
    std::filesystem::path setAside_;
    pugi::xml_document removed_;  // owns the entries DeleteSavedMap hands out
};

}  // namespace game
