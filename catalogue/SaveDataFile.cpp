/*
 * Keeps unfinished boards as entries of one enciphered XML file. A reader gets the text through
 * ReadText, and Parse turns it into a tree with the deciphered entries under the root; a writer
 * changes that tree and hands it to Store, which composes the whole text again. Once memory_ holds
 * a value it stands in for the disk in both directions, so the other methods work the same after a
 * failed write. LoadSavedMap belongs first: it makes the file, and saving, deleting and adding do
 * nothing while Exists is false.
 */
#include "catalogue/SaveDataFile.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace game {

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n";

// Takes the text only when all of it is a number: "12" passes, while "", "12a", "+5", " 5" and a
// number too big for int are refused. Leading zeros pass, so "007" gives 7. On false the value may
// still have been changed ("12a" leaves 12), so callers must not use it then.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The size test comes first because std::equal takes its length from the first range alone and
// would otherwise read past a shorter second one. Only A to Z are folded, so the result does not
// depend on the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Compares the parsed number, not its text, so an entry written "00" matches puzzle 0. A missing
// attribute reads as an empty string in pugixml, which ParseInt refuses, so an entry without a
// number matches no puzzle.
bool IsEntryOf(const pugi::xml_node& node, int mapIdx) {
    int number = 0;
    return node.type() == pugi::node_element && std::string_view(node.name()) == SaveDataFile::ENTRY_NAME &&
           ParseInt(node.attribute("MapIdx").value(), number) && number == mapIdx;
}

pugi::xml_node FindEntry(const pugi::xml_node& root, int mapIdx) {
    for (pugi::xml_node child : root.children()) {
        if (IsEntryOf(child, mapIdx)) return child;
    }
    return {};
}

// Removes the entries of the number except `keep`; a null `keep` equals no child, so then all of
// them go.
void RemoveEntries(pugi::xml_node& root, int mapIdx, const pugi::xml_node& keep) {
    for (pugi::xml_node child = root.first_child(); child;) {
        // The next sibling is taken before the removal, which destroys the child and its links.
        pugi::xml_node next = child.next_sibling();
        if (child != keep && IsEntryOf(child, mapIdx)) root.remove_child(child);
        child = next;
    }
}

// The whole square root by counting up: 100 cells give 10, 99 give 9, and zero or less gives 0.
int SideOf(int cellCount) {
    int side = 0;
    while ((side + 1) * (side + 1) <= cellCount) ++side;
    return side;
}

// An existing attribute keeps its place and a missing one goes to the end, so the order of
// attributes is settled by whoever appends them first.
void SetAttribute(pugi::xml_node& node, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

}  // namespace

SaveDataFile::SaveDataFile(std::filesystem::path path, std::string key) : path_(std::move(path)), key_(std::move(key)) {}

bool SaveDataFile::Exists() const {
    // Text held in memory counts as an existing file, even when nothing is on the disk.
    if (memory_) return true;
    // With an error code the check does not throw for a path it cannot examine; it reads as no
    // file.
    std::error_code ec;
    return std::filesystem::is_regular_file(path_, ec);
}

bool SaveDataFile::CreateXml(const std::filesystem::path& savePath, std::string_view root) {
    return engine::AtomicFile::Write(savePath, std::string(kDeclaration) + "<" + std::string(root) + " />\n");
}

SaveDataFile::Contents SaveDataFile::Parse(std::string_view fileText, std::string_view key) {
    Contents contents;
    pugi::xml_parse_result parsed = contents.doc.load_buffer(fileText.data(), fileText.size());
    if (!parsed) {
        contents.error = std::string("the file is not XML: ") + parsed.description();
        return contents;
    }
    pugi::xml_node root = contents.root();
    if (std::string_view(root.name()) != ROOT_NAME) {
        contents.error = std::string("the file has no ") + ROOT_NAME + " root";
        return contents;
    }
    // This view points into the document's own text, so it must be used up before the root's
    // children are removed below.
    std::string_view cipherText = root.text().get();
    // Line breaks around the text (an editor's, say) are not part of it.
    const auto space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!cipherText.empty() && space(cipherText.front())) cipherText.remove_prefix(1);
    while (!cipherText.empty() && space(cipherText.back())) cipherText.remove_suffix(1);
    // An empty root is a valid file without entries, the form in which a new file is made. Child
    // nodes without text are an error instead, because the next save would replace them.
    if (cipherText.empty()) {
        if (root.first_child()) contents.error = "the root holds something other than the entries' text";
        return contents;
    }
    std::string why;
    std::optional<std::string> plain = SaveDataCipher::Decrypt(cipherText, &why, key);
    if (!plain) {
        contents.error = why;
        return contents;
    }
    pugi::xml_document inner;
    // The deciphered text is a run of sibling elements without a common root, and it may be empty.
    // The fragment flag makes pugixml accept the empty case, which it otherwise reports as a
    // missing document element.
    parsed = inner.load_buffer(plain->data(), plain->size(), pugi::parse_default | pugi::parse_fragment);
    if (!parsed) {
        contents.error = std::string("the deciphered entries are not XML: ") + parsed.description();
        return contents;
    }
    // The cipher text gives way to the entries themselves. They are deep copies because `inner` is
    // destroyed on return, while the root lives on in `contents`.
    root.remove_children();
    for (pugi::xml_node child : inner.children()) root.append_copy(child);
    return contents;
}

std::string SaveDataFile::Compose(const pugi::xml_node& root, std::string_view key) {
    std::ostringstream entries;
    // Raw format adds no indents or line breaks between entries. The Base64 alphabet has no
    // character that XML must escape, so the cipher text can be joined to the tags as it is.
    for (pugi::xml_node child : root.children()) child.print(entries, "", pugi::format_raw);
    // An empty set of entries still enciphers to one block, so the root is never
    // left empty once something was saved.
    return std::string(kDeclaration) + "<" + ROOT_NAME + ">" + SaveDataCipher::Encrypt(entries.str(), key) + "</" +
           ROOT_NAME + ">\n";
}

// Two kinds of trouble are told apart. What cannot be given a meaning (no number, a state of the
// wrong size) refuses the entry, while a readable value outside its form or range is corrected and
// named. Both output pointers may be null; the checks and corrections are then the same, just
// unreported.
std::optional<SaveDataFile::SaveEntry> SaveDataFile::ReadEntry(const pugi::xml_node& node, int cellCount,
                                                               std::string* why, std::vector<std::string>* mended) {
    auto fail = [why](std::string reason) -> std::optional<SaveEntry> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    auto mend = [mended](std::string what) {
        if (mended != nullptr) mended->push_back(std::move(what));
    };
    SaveEntry entry;
    const std::string_view number = node.attribute("MapIdx").value();
    if (!ParseInt(number, entry.mapIdx)) return fail("its MapIdx is not a number");
    // Compares with the plain decimal form, so "007" is accepted as 7 but reported, which lets the
    // start step write it back as "7".
    if (number != std::to_string(entry.mapIdx)) {
        mend("its MapIdx \"" + std::string(number) + "\" is read as " + std::to_string(entry.mapIdx));
    }
    // This follows the number check so that the reason can name the puzzle, and precedes the size
    // check, where a negative count would turn into a huge unsigned one.
    if (cellCount <= 0) return fail("there is no puzzle " + std::to_string(entry.mapIdx));
    const std::string_view autoCheck = node.attribute("IsAutoCheck").value();
    // Whatever is not "true" in some letter case means off. A missing attribute reads as an empty
    // string and so is mended to False rather than refused.
    entry.isAutoCheck = EqualsNoCase(autoCheck, "true");
    if (!entry.isAutoCheck && !EqualsNoCase(autoCheck, "false")) {
        mend("its IsAutoCheck \"" + std::string(autoCheck) + "\" is read as False");
    }
    if (!ParseInt(node.attribute("HintCount").value(), entry.hintCount)) return fail("its HintCount is not a number");
    if (!ParseInt(node.attribute("lifeCount").value(), entry.lifeCount)) return fail("its lifeCount is not a number");
    entry.saveInfos = node.attribute("SaveInfos").value();
    // One character per cell: a 10 × 10 board needs exactly 100. A state of another length cannot
    // be laid on the board, so it is not cut or padded.
    if (entry.saveInfos.size() != static_cast<std::size_t>(cellCount)) {
        return fail("its state has " + std::to_string(entry.saveInfos.size()) + " cells, the board " +
                    std::to_string(cellCount));
    }
    if (!std::all_of(entry.saveInfos.begin(), entry.saveInfos.end(), [](char c) { return c >= '0' && c <= '3'; })) {
        return fail("its state holds a character other than 0 to 3");
    }
    // Moves a value to the nearer end of its range: a HintCount of 7 becomes 3, and -2 becomes 0.
    // std::clamp needs lo <= hi, which holds for lives too, as their upper end is at least 1.
    const auto bound = [&mend](const char* name, int& value, int lo, int hi) {
        if (value >= lo && value <= hi) return;
        const int was = value;
        value = std::clamp(value, lo, hi);
        mend("its " + std::string(name) + " " + std::to_string(was) + " is outside " + std::to_string(lo) + " to " +
             std::to_string(hi) + ", " + std::to_string(value) + " is used");
    };
    bound("HintCount", entry.hintCount, 0, MAX_HINT_COUNT);
    // A board with no life left is lost and never saved; one life keeps it playable.
    bound("lifeCount", entry.lifeCount, 1, MaxLifeCount(SideOf(cellCount)));
    return entry;
}

std::optional<std::string> SaveDataFile::ReadText() const {
    if (memory_) return memory_;
    return engine::AtomicFile::Read(path_);
}

SaveDataFile::Contents SaveDataFile::Load() const {
    std::optional<std::string> text = ReadText();
    if (!text) {
        Contents missing;
        missing.error = "the file cannot be read";
        return missing;
    }
    return Parse(*text, key_);
}

bool SaveDataFile::Store(const pugi::xml_node& root) { return StoreText(Compose(root, key_)); }

// A failed disk write also counts as stored: the same text moves to memory_, where the following
// reads find it.
bool SaveDataFile::StoreText(const std::string& text) {
    if (memory_) {
        memory_ = text;
        return true;
    }
    std::string error;
    if (engine::AtomicFile::Write(path_, text, &error)) return true;
    KeepInMemory(error, text);
    return true;
}

// Filling memory_ is the switch: from here on Exists, ReadText and StoreText use it, and nothing
// sets it back to empty during this object's life.
void SaveDataFile::KeepInMemory(const std::string& why, std::string text) {
    writeProblem_ = why;
    memory_ = std::move(text);
    engine::Log::Error(std::string("Saved boards cannot be written to ") + FILE_NAME + " (" + why +
                         "); unfinished boards are kept only until the game closes");
}

// The text is read again because the failed Parse result does not carry it. The copy has to be
// made before StoreText puts an empty root in its place.
void SaveDataFile::SetAsideAndRecreate(const std::string& why) {
    std::string kept;
    if (std::optional<std::string> text = ReadText()) {
        if (std::optional<std::filesystem::path> aside = engine::AtomicFile::SetAside(path_, *text)) {
            setAside_ = *aside;
            kept = "the old one is kept as " + aside->filename().string();
        }
    }
    // Kept in memory, the file on disk is never written over.
    if (kept.empty()) kept = memory_ ? "the file on disk is left as it is" : "the old one could not be kept";
    engine::Log::Warning(std::string(FILE_NAME) + " could not be read (" + why + "); it is made anew and " + kept);
    StoreText(std::string(kDeclaration) + "<" + ROOT_NAME + " />\n");
}

std::vector<int> SaveDataFile::LoadSavedMap(const CellCountOf& cellCountOf) {
    std::vector<int> saved;
    if (engine::AtomicFile::RemoveStaleTemp(path_)) {
        engine::Log::Info(std::string("Removed ") + FILE_NAME + ".new, left by a save that was cut short");
    }
    // Asking before the first save lets the whole run use memory from the start. Boards already on
    // the disk are carried over when they can be read; otherwise an empty root is used, so the
    // steps below still find valid text.
    if (std::optional<std::string> problem = engine::AtomicFile::WriteProblem(path_)) {
        std::error_code ec;
        std::optional<std::string> text;
        if (std::filesystem::is_regular_file(path_, ec)) text = engine::AtomicFile::Read(path_);
        KeepInMemory(*problem, text.value_or(std::string(kDeclaration) + "<" + ROOT_NAME + " />\n"));
    }
    if (!Exists()) {
        StoreText(std::string(kDeclaration) + "<" + ROOT_NAME + " />\n");
        return saved;
    }
    Contents contents = Load();
    if (!contents.ok()) {
        SetAsideAndRecreate(contents.error);
        return saved;
    }
    pugi::xml_node root = contents.root();
    bool changed = false;
    for (pugi::xml_node child = root.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        if (child.type() != pugi::node_element) {
            child = next;
            continue;
        }
        int mapIdx = -1;
        const bool numbered = ParseInt(child.attribute("MapIdx").value(), mapIdx);
        std::string why;
        std::vector<std::string> mended;
        std::optional<SaveEntry> entry;
        if (std::string_view(child.name()) != ENTRY_NAME) {
            why = std::string("an element <") + child.name() + "> is not a " + ENTRY_NAME;
        } else {
            // Without a number or a lookup function the cell count is 0, and ReadEntry then
            // refuses the entry. It checks the number first, so an unnumbered entry is reported as
            // such and not as an unknown puzzle.
            entry = ReadEntry(child, numbered && cellCountOf ? cellCountOf(mapIdx) : 0, &why, &mended);
        }
        if (!entry) {
            engine::Log::Warning(std::string("A saved board is skipped and kept in ") + FILE_NAME + ": " + why);
        } else if (std::find(saved.begin(), saved.end(), mapIdx) != saved.end()) {
            engine::Log::Warning("A second saved board of puzzle " + std::to_string(mapIdx) +
                                 " is dropped; the first one is kept");
            root.remove_child(child);
            changed = true;
        } else {
            saved.push_back(mapIdx);
            if (!mended.empty()) {
                std::string what;
                for (const std::string& m : mended) what += (what.empty() ? "" : "; ") + m;
                engine::Log::Warning("The saved board of puzzle " + std::to_string(mapIdx) + " is mended: " + what);
                // SaveInfos is left out because it is never mended; a wrong state refuses the
                // entry.
                SetAttribute(child, "MapIdx", std::to_string(entry->mapIdx));
                SetAttribute(child, "IsAutoCheck", entry->isAutoCheck ? "True" : "False");
                SetAttribute(child, "HintCount", std::to_string(entry->hintCount));
                SetAttribute(child, "lifeCount", std::to_string(entry->lifeCount));
                changed = true;
            }
        }
        child = next;
    }
    // All drops and mends go out in one write, and a file that needed none is not rewritten.
    if (changed) Store(root);
    return saved;
}

std::optional<SaveDataFile::SaveEntry> SaveDataFile::GetSaveInfos(int mapIdx, int cellCount) const {
    if (!Exists()) return std::nullopt;
    Contents contents = Load();
    if (!contents.ok()) {
        engine::Log::Warning(std::string(FILE_NAME) + " could not be read (" + contents.error + ")");
        return std::nullopt;
    }
    // The first usable entry of the number, as the start step listed it (an
    // unusable one before it is skipped there too).
    std::string why;
    for (pugi::xml_node child : contents.root().children()) {
        if (!IsEntryOf(child, mapIdx)) continue;
        std::string reason;
        // No list of mends is passed, so values are corrected silently here.
        if (std::optional<SaveEntry> entry = ReadEntry(child, cellCount, &reason)) return entry;
        // Keeps the reason of the first unusable entry; it is logged only when no later entry of
        // the number can be used.
        if (why.empty()) why = reason;
    }
    if (!why.empty()) engine::Log::Warning("The saved board of puzzle " + std::to_string(mapIdx) + " is not used: " + why);
    return std::nullopt;
}

bool SaveDataFile::SaveMap(const SaveEntry& entry) {
    if (!Exists()) return false;
    Contents contents = Load();
    if (!contents.ok()) {
        // Writing over it would drop every other board; the start step sets it aside.
        engine::Log::Warning(std::string(FILE_NAME) + " could not be read (" + contents.error + "); the board is not saved");
        return false;
    }
    pugi::xml_node root = contents.root();
    const std::string key = std::to_string(entry.mapIdx);
    pugi::xml_node node = FindEntry(root, entry.mapIdx);
    if (!node) {
        // The attributes are appended empty in their file order, and the calls below then fill
        // them in place.
        node = root.append_child(ENTRY_NAME);
        node.append_attribute("MapIdx");
        for (const char* name : {"IsAutoCheck", "HintCount", "lifeCount", "SaveInfos"}) node.append_attribute(name);
    }
    SetAttribute(node, "MapIdx", key);
    SetAttribute(node, "IsAutoCheck", entry.isAutoCheck ? "True" : "False");
    SetAttribute(node, "HintCount", std::to_string(entry.hintCount));
    SetAttribute(node, "lifeCount", std::to_string(entry.lifeCount));
    SetAttribute(node, "SaveInfos", entry.saveInfos);
    // Further entries of this number go, so the one just written is the only one left.
    RemoveEntries(root, entry.mapIdx, node);
    return Store(root);
}

pugi::xml_node SaveDataFile::DeleteSavedMap(int mapIdx) {
    if (!Exists()) return {};
    Contents contents = Load();
    if (!contents.ok()) {
        SetAsideAndRecreate(contents.error);
        return {};
    }
    pugi::xml_node root = contents.root();
    pugi::xml_node node = FindEntry(root, mapIdx);
    if (!node) return {};
    // The copy is made before the removal destroys the node, and in removed_ because `contents`
    // ends with this call. Copies stay there, so a node handed out earlier remains valid after
    // further deletions.
    pugi::xml_node copy = removed_.append_copy(node);
    RemoveEntries(root, mapIdx, pugi::xml_node());
    Store(root);
    return copy;
}

bool SaveDataFile::AddSavedMap(const pugi::xml_node& node) {
    // DeleteSavedMap gives a null node when it found nothing, so its result can be passed here
    // unchecked.
    if (!node || !Exists()) return false;
    Contents contents = Load();
    if (!contents.ok()) return false;
    pugi::xml_node root = contents.root();
    int mapIdx = 0;
    // Old entries of the number go before the append, so the added one does not become a second.
    // It lands last in file order, whatever its place was before.
    if (ParseInt(node.attribute("MapIdx").value(), mapIdx)) RemoveEntries(root, mapIdx, pugi::xml_node());
    root.append_copy(node);
    return Store(root);
}

}  // namespace game
