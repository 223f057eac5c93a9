// The saved-boards file: its outer and inner documents, the cipher, every
// operation on entries, checking of what is read, unreadable and mutated files,
// and a kill at random moments while boards are being saved.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/AtomicFile.h"
#include "catalogue/SaveDataCipher.h"
#include "catalogue/SaveDataFile.h"
#include "engine/Log.h"

namespace game {
namespace {

using engine::Log;
using Entry = SaveDataFile::SaveEntry;

// Compared byte for byte with what is on disk, so the space before the slash and both line breaks
// matter. Two tests also find the empty root element in this text and use its length, 13
// characters.
constexpr const char* kEmptyFile = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<SaveDatas />\n";
// As long as a 32-character key but different from the default one, so a file made with it has a
// sound outer document and fails only at deciphering.
constexpr std::string_view kOtherKey = "01234567890123456789012345678901";

// Looks through every line logged since the last Log::Clear, but counts Warning lines only: the
// same words logged as Info or Error do not satisfy it.
bool HasWarning(std::string_view part) {
    return std::any_of(Log::Lines().begin(), Log::Lines().end(), [&](const engine::LogLine& line) {
        return line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos;
    });
}

// Puzzles 0 … 9 of 5 x 5 cells and puzzle 10 of 15 x 15.
int CellCountOf(int mapIdx) {
    // The answer 0 means there is no such puzzle. LoadSavedMap takes this function as its
    // registry, so an entry numbered 400 gets 0 cells and is left out of the list.
    if (mapIdx == 10) return 225;
    return mapIdx >= 0 && mapIdx < 10 ? 25 : 0;
}

// A board state has one digit per cell. The default of 25 cells fits puzzles 0 to 9; puzzle 10
// needs 225 passed explicitly.
std::string State(char fill, int cells = 25) { return std::string(static_cast<std::size_t>(cells), fill); }

// Gives each test a folder of its own, named after the process id and the test, so runs side by
// side do not share files. The saved-boards file is not created here: a test starts with it
// missing.
class SaveDataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The log is shared by the whole process. Tests count its lines exactly, so lines of an
        // earlier test must be gone first.
        Log::Clear();
        folder = std::filesystem::temp_directory_path() /
                 ("nonogram-savedata-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed skips TearDown, and its process id can come round again, so
        // leftovers are removed before the folder is made.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = folder / SaveDataFile::FILE_NAME;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A missing file gives a marker instead of an error, so a failed comparison shows plainly that
    // nothing was there.
    [[nodiscard]] std::string Text() const { return engine::AtomicFile::Read(path).value_or("<missing>"); }
    // A failed ASSERT leaves only this helper. The test is marked as failed but carries on with
    // its next statement.
    void Write(const std::string& text) const { ASSERT_TRUE(engine::AtomicFile::Write(path, text)); }
    // The deciphered entries of the file as XML text.
    [[nodiscard]] std::string Inner() const {
        // The nodes printed below belong to the document inside contents, so contents has to stay
        // alive until the printing is done.
        SaveDataFile::Contents contents = SaveDataFile::Parse(Text(), SaveDataCipher::DefaultKey());
        std::ostringstream out;
        // Raw format adds no indentation or line breaks, which lets tests compare the entries as
        // one exact string.
        for (pugi::xml_node child : contents.root().children()) child.print(out, "", pugi::format_raw);
        return contents.ok() ? out.str() : "<unreadable: " + contents.error + ">";
    }
    // A file holding exactly these entries, written as raw XML.
    void WriteEntries(const std::string& entriesXml, std::string_view key = SaveDataCipher::DefaultKey()) const {
        // The entries pass through three steps: they are parsed from text, copied under a root
        // element, and handed to Compose, which enciphers them with the given key. Nothing here
        // checks their values, so a test can plant entries that SaveMap would not be asked to
        // write.
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child(SaveDataFile::ROOT_NAME);
        pugi::xml_document inner;
        // The text is a run of sibling elements without one common root, which pugixml accepts as
        // a fragment.
        inner.load_string(entriesXml.c_str(), pugi::parse_default | pugi::parse_fragment);
        // A pugixml node belongs to its document, so it is copied into the other one rather than
        // moved.
        for (pugi::xml_node child : inner.children()) root.append_copy(child);
        Write(SaveDataFile::Compose(root, key));
    }

    std::filesystem::path folder;
    std::filesystem::path path;
};

TEST(SaveDataCipherTest, RoundTripsAndRefusesAnotherKey) {
    // The Korean and Japanese letters take several bytes each in UTF-8, so the round trip also
    // covers bytes above 127.
    const std::string plain = "<SaveData MapIdx=\"1\" SaveInfos=\"0123\"/>한글かな";
    const std::string cipher = SaveDataCipher::Encrypt(plain);
    EXPECT_EQ(SaveDataCipher::Decrypt(cipher), plain);
    // Padding fills an empty text up to one block of 16 bytes, and Base64 turns 16 bytes into 6
    // groups of 4 characters, 24 in all.
    EXPECT_EQ(SaveDataCipher::Encrypt("").size(), 24u) << "an empty text is one padded block";
    // 16 bytes of text plus a full block of padding make 32 bytes, which Base64 writes as 11
    // groups of 4, so 44 characters.
    EXPECT_EQ(SaveDataCipher::Encrypt(std::string(16, 'a')).size(), 44u) << "a whole block gains a padding block";
    std::string why;
    EXPECT_FALSE(SaveDataCipher::Decrypt(cipher, &why, kOtherKey).has_value());
    EXPECT_NE(why.find("another key"), std::string::npos);
    // Four Base64 characters decode to 3 bytes here, which is no multiple of the 16-byte block.
    EXPECT_FALSE(SaveDataCipher::Decrypt("AAAA", &why).has_value()) << "not whole blocks";
    EXPECT_FALSE(SaveDataCipher::Decrypt("%%%%", &why).has_value()) << "not Base64";
}

TEST_F(SaveDataFileTest, FirstStartMakesTheEmptyFileAndTheFirstSaveWritesItsEntryInOrder) {
    SaveDataFile file(path);
    // Loading is the step that creates a missing file; the constructor alone does not, and SaveMap
    // refuses to work without the file.
    EXPECT_TRUE(file.LoadSavedMap(CellCountOf).empty());
    EXPECT_EQ(Text(), kEmptyFile);
    ASSERT_TRUE(file.SaveMap({3, false, 2, 1, State('1')}));
    // The exact text fixes the order and the spelling of the attributes, including the capital
    // letter in False.
    EXPECT_EQ(Inner(), "<SaveData MapIdx=\"3\" IsAutoCheck=\"False\" HintCount=\"2\" lifeCount=\"1\" SaveInfos=\"" +
                           State('1') + "\"/>");
    EXPECT_TRUE(Log::Lines().empty());

    // A second object has none of the first one's memory, so its list can come only from the disk.
    SaveDataFile again(path);
    EXPECT_EQ(again.LoadSavedMap(CellCountOf), std::vector<int>{3});
    std::string spaced = Text();
    // The opening tag is 11 characters long, so the line break lands between the tag and the first
    // character of the cipher. The next insertion does the same in front of the closing tag.
    spaced.insert(spaced.find("<SaveDatas>") + 11, "\n  ");
    spaced.insert(spaced.find("</SaveDatas>"), "\n");
    Write(spaced);
    EXPECT_EQ(again.LoadSavedMap(CellCountOf), std::vector<int>{3}) << "line breaks around the text";
}

TEST_F(SaveDataFileTest, SavedEntriesReadBackAndAreRewrittenInPlace) {
    SaveDataFile file(path);
    file.LoadSavedMap(CellCountOf);
    std::string big = State('0', 225);
    big.replace(0, 15, "123012301230123");  // row y = 0 first
    ASSERT_TRUE(file.SaveMap({10, true, 3, 5, big}));
    ASSERT_TRUE(file.SaveMap({4, false, 0, 2, State('3')}));
    // Puzzle 10 is saved again after puzzle 4. The list expected below is still 10, 4: the entry
    // is rewritten where it stands instead of moving to the end.
    ASSERT_TRUE(file.SaveMap({10, false, 1, 4, big}));

    auto entry = file.GetSaveInfos(10, 225);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->saveInfos, big);
    EXPECT_FALSE(entry->isAutoCheck);
    EXPECT_EQ(entry->hintCount, 1);
    EXPECT_EQ(entry->lifeCount, 4);
    EXPECT_EQ(SaveDataFile(path).LoadSavedMap(CellCountOf), (std::vector<int>{10, 4})) << "one entry per puzzle";
    EXPECT_FALSE(file.GetSaveInfos(5, 25).has_value());
}

TEST_F(SaveDataFileTest, DeletingGivesTheEntryBackAndPuttingItBackReplacesItsNumber) {
    SaveDataFile file(path);
    file.LoadSavedMap(CellCountOf);
    ASSERT_TRUE(file.SaveMap({2, true, 1, 0, State('2')}));
    // The removed entry comes back as a node, which is how an undo can later hand it to
    // AddSavedMap. An empty node means that there was nothing to delete.
    pugi::xml_node removed = file.DeleteSavedMap(2);
    ASSERT_TRUE(removed);
    EXPECT_FALSE(file.DeleteSavedMap(2)) << "gone";
    EXPECT_FALSE(file.GetSaveInfos(2, 25).has_value());
    const std::string afterDelete = Text();
    EXPECT_NE(afterDelete.find("<SaveDatas>"), std::string::npos) << "the root holds the cipher of no entries";
    // Deleting the last entry does not restore the short form of the root. The 13 characters of
    // the empty element give way to 23 for the pair of tags plus 24 for the enciphered empty text,
    // so the file is 34 characters longer than a fresh one.
    EXPECT_EQ(afterDelete.size(), std::string(kEmptyFile).size() - std::string("<SaveDatas />").size() +
                                      std::string("<SaveDatas></SaveDatas>").size() + 24);

    ASSERT_TRUE(file.SaveMap({2, false, 0, 3, State('1')}));  // the board was revived and changed
    ASSERT_TRUE(file.AddSavedMap(removed));
    // A pugixml node is only a handle into a document. The file object therefore has to keep the
    // document that owns a removed entry alive through later saves and through adding it back.
    EXPECT_EQ(std::string(removed.attribute("SaveInfos").value()), State('2')) << "still valid after later work";
    auto entry = file.GetSaveInfos(2, 25);
    ASSERT_TRUE(entry.has_value());
    // The entry put back wins over the one saved in between: the state is all 2 again, not all 1,
    // and the list below still holds puzzle 2 once.
    EXPECT_EQ(entry->saveInfos, State('2'));
    EXPECT_EQ(SaveDataFile(path).LoadSavedMap(CellCountOf), std::vector<int>{2});
}

TEST_F(SaveDataFileTest, EntriesThatDoNotFitTheRegistryAreSkippedKeptAndReplacedByTheNextSave) {
    // Six entries with one listed: puzzle 1 has values that can be clamped. The others have an
    // unknown number, 4 cells instead of 25, a digit 4 in the last cell, a number that is no
    // number, and a hint count that is a word.
    WriteEntries(
        "<SaveData MapIdx=\"1\" IsAutoCheck=\"TRUE\" HintCount=\"-5\" lifeCount=\"250\" SaveInfos=\"" + State('0') +
        "\"/>"
        "<SaveData MapIdx=\"400\" IsAutoCheck=\"True\" HintCount=\"3\" lifeCount=\"3\" SaveInfos=\"" + State('0') +
        "\"/>"
        "<SaveData MapIdx=\"2\" IsAutoCheck=\"True\" HintCount=\"3\" lifeCount=\"3\" SaveInfos=\"0000\"/>"
        "<SaveData MapIdx=\"3\" IsAutoCheck=\"True\" HintCount=\"3\" lifeCount=\"3\" SaveInfos=\"" +
        State('0', 24) + "4\"/>"
        "<SaveData MapIdx=\"x\" IsAutoCheck=\"True\" HintCount=\"3\" lifeCount=\"3\" SaveInfos=\"\"/>"
        "<SaveData MapIdx=\"5\" IsAutoCheck=\"true\" HintCount=\"many\" lifeCount=\"3\" SaveInfos=\"" + State('0') +
        "\"/>");
    SaveDataFile file(path);
    EXPECT_EQ(file.LoadSavedMap(CellCountOf), std::vector<int>{1});
    // One fragment for each of the five dropped entries, in the order in which they stand in the
    // file.
    for (const char* why : {"no puzzle 400", "has 4 cells", "other than 0 to 3", "MapIdx is not", "HintCount"}) {
        EXPECT_TRUE(HasWarning(why)) << why;
    }
    EXPECT_TRUE(HasWarning("The saved board of puzzle 1 is mended"));
    auto clamped = file.GetSaveInfos(1, 25);
    ASSERT_TRUE(clamped.has_value());
    EXPECT_TRUE(clamped->isAutoCheck) << "read case-insensitively";
    EXPECT_EQ(clamped->hintCount, 0);
    // MaxLifeCount takes the side of the board, not its cell count: 5 for a board of 25 cells. The
    // 250 lives in the file come down to this limit.
    EXPECT_EQ(clamped->lifeCount, SaveDataFile::MaxLifeCount(5));
    EXPECT_FALSE(file.GetSaveInfos(2, 25).has_value()) << "that board starts fresh";

    ASSERT_TRUE(file.SaveMap({2, true, 3, 3, State('1')}));
    ASSERT_TRUE(file.SaveMap({7, true, 3, 3, State('1')}));
    // Puzzle 2 takes the place of its bad entry while puzzle 7 is appended, hence the order 1, 2,
    // 7. The entries left out of the list still stand between them in the file.
    EXPECT_EQ(SaveDataFile(path).LoadSavedMap(CellCountOf), (std::vector<int>{1, 2, 7}));
    const std::string inner = Inner();
    EXPECT_NE(inner.find("MapIdx=\"400\""), std::string::npos) << "an unknown puzzle's entry is kept";
    EXPECT_NE(inner.find("MapIdx=\"x\""), std::string::npos);
}

TEST_F(SaveDataFileTest, AnUnreadableFileIsSetAsideAndMadeAnewAtStart) {
    SaveDataFile writer(path);
    writer.LoadSavedMap(CellCountOf);
    ASSERT_TRUE(writer.SaveMap({1, true, 3, 3, State('1')}));
    const std::string valid = Text();

    // The fixed seed makes the same 300 bytes of noise on every run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    WriteEntries("<SaveData MapIdx=\"1\"/>", kOtherKey);
    const std::string otherKey = Text();
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case breaks a different layer. The truncated cipher loses its last 8 characters, which
    // keeps the Base64 groups of four intact but leaves the decoded bytes short of whole blocks.
    // The plain entries are well-formed XML whose root holds elements where the cipher text should
    // be.
    const std::vector<Case> cases = {
        {"another key", otherKey},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"truncated cipher", valid.substr(0, valid.find("</SaveDatas>") - 8) + "</SaveDatas>"},
        {"random bytes", noise},
        {"empty file", ""},
        {"plain entries", std::string(kEmptyFile).replace(std::string(kEmptyFile).find("<SaveDatas />"), 13,
                                                          "<SaveDatas><SaveData MapIdx=\"1\"/></SaveDatas>")},
        {"other root", "<Other>abc</Other>"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Write(c.text);
        Log::Clear();
        SaveDataFile file(path);
        EXPECT_TRUE(file.LoadSavedMap(CellCountOf).empty()) << c.name;
        // Each one under its own name: an earlier copy is never overwritten.
        const std::string aside = i == 0 ? "SaveData2.xml.bad" : "SaveData2.xml.bad." + std::to_string(i + 1);
        EXPECT_TRUE(HasWarning("SaveData2.xml could not be read")) << c.name;
        EXPECT_TRUE(HasWarning("the old one is kept as " + aside)) << c.name;
        // The names run from .bad for the first case through .bad.2 for the second up to .bad.7
        // for the seventh, since the cases share one folder.
        EXPECT_EQ(file.setAside(), folder / aside) << c.name;
        EXPECT_EQ(Text(), kEmptyFile) << c.name;
        // After the fallback the same object must be usable at once. This save also leaves a valid
        // file, which the next case overwrites.
        EXPECT_TRUE(file.SaveMap({4, true, 2, 2, State('2')})) << c.name;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string aside = i == 0 ? "SaveData2.xml.bad" : "SaveData2.xml.bad." + std::to_string(i + 1);
        // Checked after all cases have run, because a later one might have written over an earlier
        // copy. Each copy must hold the damaged text unchanged, and the empty file counts too.
        EXPECT_EQ(engine::AtomicFile::Read(folder / aside), cases[i].text) << cases[i].name << ": still kept";
    }
    // The same damaged file again is not copied a second time.
    Write(cases[0].text);
    // The text equals the copy kept as .bad, so setAside names that copy again and no eighth one
    // appears.
    SaveDataFile again(path);
    again.LoadSavedMap(CellCountOf);
    EXPECT_EQ(again.setAside(), folder / "SaveData2.xml.bad");
    EXPECT_FALSE(std::filesystem::exists(folder / ("SaveData2.xml.bad." + std::to_string(cases.size() + 1))));
}

// Values out of their range are mended (and written back mended) or the entry
// is dropped, always with a warning that names the puzzle and the value.
TEST_F(SaveDataFileTest, OutOfRangeValuesAreMendedOrDroppedWithAWarning) {
    // Every value is passed as text so that a case can hold what an Entry cannot, such as 007 as a
    // number or a word as a count.
    const auto entry = [](const std::string& number, const std::string& autoCheck, const std::string& hints,
                          const std::string& lives, const std::string& state) {
        return "<SaveData MapIdx=\"" + number + "\" IsAutoCheck=\"" + autoCheck + "\" HintCount=\"" + hints +
               "\" lifeCount=\"" + lives + "\" SaveInfos=\"" + state + "\"/>";
    };
    struct Case {
        const char* name;
        std::string entries;
        // The puzzles LoadSavedMap should report. An empty list marks a case whose entry is
        // dropped, and the value checks further down are skipped for it.
        std::vector<int> listed;
        const char* warning;  // nullptr: none
        int hints = 0;        // of the first listed entry, as read back
        int lives = 0;
        bool autoCheck = true;
    };
    const std::string s25 = State('1');
    // The limits depend on the board: 2 lives for side 5 and 4 for side 15, so 52 lives on puzzle
    // 10 become 4. Where two entries mean one puzzle, the first stays, and 00 counts as the same
    // puzzle as 0.
    const std::vector<Case> cases = {
        {"sound entry", entry("3", "True", "2", "2", s25), {3}, nullptr, 2, 2},
        {"no life left", entry("3", "True", "2", "0", s25), {3}, "lifeCount 0 is outside 1 to 2, 1 is used", 2, 1},
        {"negative lives", entry("3", "True", "2", "-4", s25), {3}, "lifeCount -4 is outside 1 to 2", 2, 1},
        {"more lives than a board has", entry("10", "True", "1", "52", State('0', 225)), {10},
         "lifeCount 52 is outside 1 to 4, 4 is used", 1, 4},
        {"four hints", entry("3", "True", "4", "2", s25), {3}, "HintCount 4 is outside 0 to 3, 3 is used", 3, 2},
        {"negative hints", entry("3", "True", "-1", "2", s25), {3}, "HintCount -1 is outside 0 to 3, 0 is used", 0, 2},
        {"number 00", entry("00", "True", "2", "2", s25), {0}, "MapIdx \"00\" is read as 0", 2, 2},
        {"number 007", entry("007", "False", "2", "2", s25), {7}, "MapIdx \"007\" is read as 7", 2, 2, false},
        {"neither True nor False", entry("3", "yes", "2", "2", s25), {3}, "IsAutoCheck \"yes\" is read as False", 2, 2,
         false},
        {"two entries of one puzzle", entry("3", "True", "1", "1", s25) + entry("3", "True", "3", "2", s25), {3},
         "A second saved board of puzzle 3 is dropped", 1, 1},
        {"00 beside 0", entry("0", "True", "1", "1", s25) + entry("00", "True", "3", "2", s25), {0},
         "A second saved board of puzzle 0 is dropped", 1, 1},
        {"state too short", entry("3", "True", "2", "2", "0000"), {}, "has 4 cells, the board 25"},
        {"state digit 4", entry("3", "True", "2", "2", State('0', 24) + "4"), {}, "other than 0 to 3"},
        {"lives not a number", entry("3", "True", "2", "two", s25), {}, "lifeCount is not a number"},
        {"unknown puzzle", entry("400", "True", "2", "2", s25), {}, "no puzzle 400"},
    };
    for (const Case& c : cases) {
        WriteEntries(c.entries);
        // Taken before loading, since loading rewrites the file when a value is mended. Comparing
        // with it later shows whether the disk was touched.
        const std::string before = Text();
        Log::Clear();
        SaveDataFile file(path);
        EXPECT_EQ(file.LoadSavedMap(CellCountOf), c.listed) << c.name;
        if (c.warning == nullptr) {
            // GoogleTest evaluates the streamed message only when the check fails, so front is not
            // called on an empty log.
            EXPECT_TRUE(Log::Lines().empty()) << c.name << ": " << Log::Lines().front().text;
            EXPECT_EQ(Text(), before) << c.name << ": a sound file is not rewritten";
        } else {
            EXPECT_TRUE(HasWarning(c.warning)) << c.name << ": " << (Log::Lines().empty() ? "" : Log::Lines().front().text);
            // Exactly one line per case: a mended value must not be reported a second time when
            // the file is written back.
            EXPECT_EQ(Log::Lines().size(), 1u) << c.name << ": said once";
        }
        if (c.listed.empty()) {
            EXPECT_EQ(Text(), before) << c.name << ": a dropped entry stays in the file for a release that can use it";
            continue;
        }
        const int n = c.listed.front();
        auto read = file.GetSaveInfos(n, CellCountOf(n));
        ASSERT_TRUE(read.has_value()) << c.name << ": the board listed as saved is the one loaded";
        EXPECT_EQ(read->hintCount, c.hints) << c.name;
        EXPECT_EQ(read->lifeCount, c.lives) << c.name;
        EXPECT_EQ(read->isAutoCheck, c.autoCheck) << c.name;
        // Mended on disk: the next start reads it without a word.
        Log::Clear();
        // Loading from disk with a new object shows that the mended values were stored and not
        // just corrected in memory.
        EXPECT_EQ(SaveDataFile(path).LoadSavedMap(CellCountOf), c.listed) << c.name;
        EXPECT_TRUE(Log::Lines().empty()) << c.name << ": " << Log::Lines().front().text;
        // The search text has no closing quote, so it matches both 00 and 007. It also covers the
        // case where the second entry, 00, was dropped beside 0.
        EXPECT_EQ(Inner().find("MapIdx=\"00"), std::string::npos) << c.name << ": the number as the game writes it";
    }
}

// A path the game cannot write is said once, at start, and the boards are kept
// in memory for the run; a temporary file left by a cut-short save is removed.
TEST_F(SaveDataFileTest, APathThatCannotBeWrittenIsSaidOnceAndBoardsLastTheRun) {
    std::filesystem::create_directories(path);  // a folder where the file goes
    SaveDataFile file(path);
    EXPECT_TRUE(file.LoadSavedMap(CellCountOf).empty());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().front().level, engine::LogLevel::Error);
    EXPECT_NE(Log::Lines().front().text.find("Saved boards cannot be written to SaveData2.xml (a folder is in its place)"),
              std::string::npos)
        << Log::Lines().front().text;
    EXPECT_EQ(file.writeProblem(), "a folder is in its place");
    // With the disk out of reach, saving and deleting still report success, because they work on
    // the boards in memory. The problem itself is told through writeProblem and the single Error
    // line.
    ASSERT_TRUE(file.SaveMap({2, false, 1, 1, State('2')}));
    ASSERT_TRUE(file.SaveMap({4, true, 3, 2, State('1')}));
    ASSERT_TRUE(file.DeleteSavedMap(4));
    auto entry = file.GetSaveInfos(2, 25);
    ASSERT_TRUE(entry.has_value()) << "kept for the run";
    EXPECT_EQ(entry->saveInfos, State('2'));
    EXPECT_FALSE(file.GetSaveInfos(4, 25).has_value());
    EXPECT_EQ(Log::Lines().size(), 1u) << "nothing more is said";
    EXPECT_TRUE(std::filesystem::is_directory(path));

    // A file that reads but whose folder takes no new file: its boards load, later saves stay in memory.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteEntries("<SaveData MapIdx=\"5\" IsAutoCheck=\"True\" HintCount=\"3\" lifeCount=\"2\" SaveInfos=\"" +
                 State('1') + "\"/>");
    const std::string onDisk = Text();
    // A save writes its temporary file under this name first, so a folder of the same name blocks
    // it. Unlike permission bits, this also stops a process that runs as root.
    std::filesystem::create_directories(folder / "SaveData2.xml.new");
    Log::Clear();
    SaveDataFile readOnly(path);
    EXPECT_EQ(readOnly.LoadSavedMap(CellCountOf), std::vector<int>{5});
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(readOnly.writeProblem().find("SaveData2.xml.new is a folder"), std::string::npos) << readOnly.writeProblem();
    ASSERT_TRUE(readOnly.SaveMap({6, true, 3, 2, State('2')}));
    EXPECT_TRUE(readOnly.GetSaveInfos(6, 25).has_value());
    // Puzzle 5 came from the disk and puzzle 6 exists only in memory. Both must be found, so the
    // boards in memory begin with what was read.
    EXPECT_TRUE(readOnly.GetSaveInfos(5, 25).has_value());
    EXPECT_EQ(Text(), onDisk);
    EXPECT_EQ(Log::Lines().size(), 1u);

    // The temporary file of a save cut short is removed at the next start.
    std::filesystem::remove_all(folder / "SaveData2.xml.new");
    // The text is cut off on purpose. The list below still shows puzzle 5, so the boards come from
    // the real file and not from this remnant.
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "SaveData2.xml.new", "<SaveDatas>half"));
    Log::Clear();
    SaveDataFile next(path);
    EXPECT_EQ(next.LoadSavedMap(CellCountOf), std::vector<int>{5});
    EXPECT_FALSE(std::filesystem::exists(folder / "SaveData2.xml.new"));
    EXPECT_TRUE(next.writeProblem().empty());
    ASSERT_EQ(Log::Lines().size(), 1u);
    // Clearing up a remnant costs no board, so the note is Info and not a warning.
    EXPECT_EQ(Log::Lines().front().level, engine::LogLevel::Info);
    EXPECT_NE(Log::Lines().front().text.find("Removed SaveData2.xml.new"), std::string::npos);
}



TEST_F(SaveDataFileTest, WritingNeedsTheFileAndNeverOverwritesOneItCannotRead) {
    SaveDataFile file(path);
    // LoadSavedMap has not been called, so the file is missing. SaveMap must return false and
    // leave it missing; creating the file belongs to the load step.
    EXPECT_FALSE(file.SaveMap({1, true, 3, 3, State('1')})) << "missing file: nothing is written";
    EXPECT_FALSE(std::filesystem::exists(path));

    Write("<SaveDatas>garbage</SaveDatas>");
    EXPECT_FALSE(file.SaveMap({1, true, 3, 3, State('1')}));
    // SaveMap reads the existing entries before it writes. When that fails the text on disk stays
    // as it was, because writing would replace boards that could perhaps still be recovered.
    EXPECT_EQ(Text(), "<SaveDatas>garbage</SaveDatas>");
    EXPECT_TRUE(HasWarning("the board is not saved"));
    EXPECT_FALSE(file.AddSavedMap(pugi::xml_node()));
}

// Seeded mutations of a valid file, outside and inside the cipher: never a
// crash, and every outcome is a readable file with checked entries or the
// warning and fallback.
TEST_F(SaveDataFileTest, MutatedFilesNeverCrashAndFallBackCleanly) {
    const std::string inner =
        "<SaveData MapIdx=\"1\" IsAutoCheck=\"True\" HintCount=\"3\" lifeCount=\"2\" SaveInfos=\"" + State('1') +
        "\" /><SaveData MapIdx=\"10\" IsAutoCheck=\"False\" HintCount=\"0\" lifeCount=\"1\" SaveInfos=\"" +
        State('3', 225) + "\" />";
    WriteEntries(inner);
    const std::string outer = Text();
    std::mt19937 random(2024);
    // The text is taken by value, so each call starts from the unchanged original. The generator
    // is shared by reference, so each call draws new numbers.
    auto mutate = [&random](std::string text) {
        const int edits = 1 + static_cast<int>(random() % 4);
        // The loop stops on an empty text, because taking the remainder by a size of 0 is
        // undefined. Erasing or cutting at position 0 can lead there.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0: text[at] = static_cast<char>(random()); break;
                case 1: text.erase(at, 1 + random() % 8); break;
                // The literal has 11 characters, mostly XML marks and state digits, which are
                // likelier than random bytes to give a text that still parses.
                case 2: text.insert(at, 1, "<>\"=/0123 x"[random() % 11]); break;
                default: text.resize(at); break;
            }
        }
        return text;
    };
    int readable = 0;
    for (int round = 0; round < 4000; ++round) {
        const bool inside = round % 2 == 1;
        std::string text;
        if (inside) {
            pugi::xml_document doc;
            pugi::xml_node root = doc.append_child(SaveDataFile::ROOT_NAME);
            // Odd rounds damage the entries first and encipher them afterwards. The cipher is then
            // valid and the damage gets through to the entry checks, whereas damage to the outer
            // text mostly ends at deciphering.
            root.append_child(pugi::node_pcdata).set_value(SaveDataCipher::Encrypt(mutate(inner)).c_str());
            std::ostringstream out;
            doc.save(out);
            text = out.str();
        } else {
            text = mutate(outer);
        }
        SaveDataFile::Contents contents = SaveDataFile::Parse(text, SaveDataCipher::DefaultKey());
        // A refused file is an acceptable outcome here; what matters is that Parse returns an
        // error.
        if (!contents.ok()) continue;
        ++readable;
        for (pugi::xml_node child : contents.root().children()) {
            int mapIdx = -1;
            const std::string number = child.attribute("MapIdx").value();
            // At most 5 digits are converted, so std::stoi cannot overflow. Any other number stays
            // at -1, for which CellCountOf gives 0 cells.
            if (!number.empty() && std::all_of(number.begin(), number.end(), ::isdigit) && number.size() < 6) {
                mapIdx = std::stoi(number);
            }
            std::string why;
            auto entry = SaveDataFile::ReadEntry(child, CellCountOf(mapIdx), &why);
            if (!entry) continue;
            // Whatever ReadEntry accepts must already be in range: a state as long as its board, 0
            // to MAX_HINT_COUNT hints, and at least one life.
            ASSERT_EQ(entry->saveInfos.size(), static_cast<std::size_t>(CellCountOf(entry->mapIdx)));
            const int side = entry->mapIdx == 10 ? 15 : 5;
            ASSERT_TRUE(entry->hintCount >= 0 && entry->hintCount <= SaveDataFile::MAX_HINT_COUNT &&
                        entry->lifeCount >= 1 && entry->lifeCount <= SaveDataFile::MaxLifeCount(side));
        }
    }
    // Without this check the test would pass even if every mutated file were refused and no entry
    // were examined.
    EXPECT_GT(readable, 100) << "the mutations also reach the entries";

    // A few of them through the disk: the start step always leaves a readable file.
    for (int round = 0; round < 40; ++round) {
        Write(mutate(outer));
        SaveDataFile file(path);
        // What the list promises, GetSaveInfos must deliver, even for entries that survived the
        // damage by chance.
        for (int n : file.LoadSavedMap(CellCountOf)) ASSERT_TRUE(file.GetSaveInfos(n, CellCountOf(n)).has_value());
        ASSERT_TRUE(SaveDataFile::Parse(Text(), SaveDataCipher::DefaultKey()).ok()) << round;
        ASSERT_TRUE(file.SaveMap({0, true, 3, 3, State('1')}));
    }
}

// Board generation g: puzzle 5's state shows g, and its counts (within their ranges) follow it.
Entry Board(int g) {
    // Bit n of g becomes cell n. For g = 5 the state is 101 followed by 22 zeros, automatic
    // checking is off because 5 is odd, hints are 5 % 4 = 1 and lives are 1 + (5 / 4) % 2 = 2.
    // Hints stay within 0 to 3 and lives within 1 to 2, so loading mends nothing and logs no
    // warning.
    std::string state = State('0');
    for (int bit = 0; bit < 25; ++bit) state[static_cast<std::size_t>(bit)] = static_cast<char>('0' + ((g >> bit) & 1));
    return {5, g % 2 == 0, g % 4, 1 + (g / 4) % 2, state};
}

TEST_F(SaveDataFileTest, AKillDuringSavesLeavesTheLastOrThePreviousBoard) {
    {
        SaveDataFile file(path);
        file.LoadSavedMap(CellCountOf);
        ASSERT_TRUE(file.SaveMap({8, true, 3, 2, State('2')}));  // another board that must survive
        ASSERT_TRUE(file.SaveMap(Board(0)));
    }
    std::mt19937 random(99);
    // Board 0 was saved above. From here on this holds the generation found on disk after the
    // latest kill, and the next child continues one past it.
    int lastSeen = 0;
    for (int round = 0; round < 8; ++round) {
        // The child reports each finished save through this pipe, so the parent knows which
        // generation is certain to be complete.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveDataFile file(path);
            for (int g = lastSeen + 1;; ++g) {
                // The child leaves through _exit, which skips the destructors and test code it
                // inherited from the parent. Otherwise it could remove the shared folder or run
                // further tests.
                if (!file.SaveMap(Board(g))) ::_exit(1);
                // The number is sent only after SaveMap has returned. A kill between the two
                // leaves a finished save that the parent has not heard of.
                if (::write(pipeFds[1], &g, sizeof g) != static_cast<ssize_t>(sizeof g)) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        int saved = lastSeen;
        pollfd ready{pipeFds[0], POLLIN, 0};
        // Waiting for the first report makes sure that the kill falls among saves and not in the
        // child's start-up.
        ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "the child never finished a save";
        // A delay of 200 to 4199 microseconds moves the kill to a different point of the save in
        // each round.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Numbers already written outlive the child, and the last one read is the latest reported
        // save. The loop ends at end of file, which comes only because the parent closed its own
        // writing end; otherwise this read would block.
        for (int g = 0; ::read(pipeFds[0], &g, sizeof g) == static_cast<ssize_t>(sizeof g);) saved = g;
        ::close(pipeFds[0]);
        // If the child left by itself, a save or a report had failed, and the round would prove
        // nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        Log::Clear();
        // Looked up before loading, because LoadSavedMap removes the temporary file.
        const bool cutShort = std::filesystem::exists(folder / "SaveData2.xml.new");
        SaveDataFile file(path);
        ASSERT_EQ(file.LoadSavedMap(CellCountOf), (std::vector<int>{8, 5})) << "round " << round;
        // At most the note that the temporary file of the save cut short is gone.
        EXPECT_EQ(Log::Lines().size(), cutShort ? 1u : 0u) << Log::Lines().front().text;
        EXPECT_FALSE(std::filesystem::exists(folder / "SaveData2.xml.new")) << "round " << round;
        auto entry = file.GetSaveInfos(5, 25);
        ASSERT_TRUE(entry.has_value());
        int found = -1;
        // Either the last reported board is on disk, or the next one, whose save had finished
        // while its report had not. Anything older would be a lost save.
        for (int g : {saved, saved + 1}) {
            const Entry expected = Board(g);
            // All four values must come from one generation, so a mixture of two boards is not
            // accepted.
            if (entry->saveInfos == expected.saveInfos && entry->hintCount == expected.hintCount &&
                entry->lifeCount == expected.lifeCount && entry->isAutoCheck == expected.isAutoCheck) {
                found = g;
            }
        }
        ASSERT_NE(found, -1) << "round " << round << ": neither board " << saved << " nor " << saved + 1;
        lastSeen = found;
    }
    // Setting a file aside in any round would mean that a kill had left an unreadable file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "SaveData2.xml.bad"));
}

}  // namespace
}  // namespace game
