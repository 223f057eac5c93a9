/*
 * Runs a store of typed keys against real files and checks what survives a save, damage to the
 * file and a path that cannot be written. Data goes from the setters into memory and reaches the
 * file through Save; opening a store reads it back and also repairs, sets aside or cleans up what
 * it finds. Many tests therefore save or write raw bytes, open a second store on the same path and
 * compare. The log is part of the result: the tests count its lines, so it has to be cleared
 * before the step under test.
 */
#include "engine/KeyValueStore.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// The folder is created by the first save or raw write, not here, so a test can start with no
// folder at all.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests and parallel runs out of each other's
        // files. Process ids are reused, so a folder left by an earlier run is removed before the
        // test starts.
        folder_ = std::filesystem::temp_directory_path() /
                  ("nonogram-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        Log::SetEcho(true);
    }
    [[nodiscard]] std::filesystem::path File() const { return folder_ / "settings.store"; }
    // Adds each comparison as 0 or 1, so lines of other levels do not count.
    static int Warnings() {
        int n = 0;
        for (const LogLine& line : Log::Lines()) n += line.level == LogLevel::Warning;
        return n;
    }
    void WriteRaw(const std::string& bytes) const {
        std::filesystem::create_directories(folder_);
        // Binary mode keeps the bytes exactly as given, and opening replaces the old content. The
        // stream is a temporary that closes at the end of the statement, so the bytes are in the
        // file before a store opens it.
        std::ofstream(File(), std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

// A read does not fail: an absent key and a key holding the other type both give the caller's
// fallback, or an empty string when none is passed. The fallbacks differ from the stored values so
// that the two cannot be confused.
TEST_F(KeyValueStoreTest, TypedReadsFallBackOnMissingKeysAndOtherTypes) {
    KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("UseBgm", 1), 1);
    EXPECT_EQ(store.GetString("LocalCompleteData"), "");
    store.SetInt("UseBgm", 0);
    store.SetString("Name", "x");
    EXPECT_EQ(store.GetInt("UseBgm", 1), 0);
    EXPECT_EQ(store.GetString("UseBgm", "d"), "d");
    EXPECT_EQ(store.GetInt("Name", 7), 7);
    // A key has one value, whatever its type. Writing a string replaces the number, and reading
    // the number then gives the fallback 5.
    store.SetString("UseBgm", "now a string");  // a key changes type when written
    EXPECT_EQ(store.GetInt("UseBgm", 5), 5);
    EXPECT_TRUE(store.HasKey("Name"));
    store.DeleteKey("Name");
    EXPECT_FALSE(store.HasKey("Name"));
    store.DeleteAll();
    EXPECT_TRUE(store.entries().empty());
}

TEST_F(KeyValueStoreTest, OnlySavedChangesReachTheFile) {
    {
        KeyValueStore store(File());
        store.SetInt("ItemPage", 1);
        ASSERT_TRUE(store.Save());
        // The store is destroyed at the end of this block with the change pending. Nothing is
        // written then, so the file still says 1.
        store.SetInt("ItemPage", 2);  // never saved
        EXPECT_TRUE(store.dirty());
    }
    KeyValueStore again(File());
    EXPECT_EQ(again.GetInt("ItemPage"), 1);
    EXPECT_FALSE(again.dirty());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(KeyValueStoreTest, KeepsAwkwardKeysAndValuesExactly) {
    // Texts that could break a format of lines and spaces: separators, line breaks, backslashes,
    // bytes outside ASCII, and text that looks like an end line or an entry. The string with a
    // zero byte needs its length, 3 + 1 + 4 = 8, or it would stop at "nul".
    const std::string awkward[] = {"", " ", "a b", "line\nbreak", "back\\slash\\s", "\r\n", "\xed\x95\x9c",
                                   std::string("nul\0byte", 8), "end 0 0", "i x 1"};
    {
        KeyValueStore store(File());
        int n = 0;
        for (const std::string& text : awkward) {
            // Each text is tried both as a key and as a value. The prefixes keep the string and
            // the number under separate keys, and for the empty text they leave the keys "s" and
            // "i".
            store.SetString("s" + text, text);
            // Ten texts give the numbers -5 to 4, so negative values and zero are written too. The
            // loop after reopening counts in the same order to get the same numbers.
            store.SetInt("i" + text, n++ - 5);
        }
        store.SetInt("min", INT32_MIN);
        store.SetInt("max", INT32_MAX);
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(File());
    EXPECT_EQ(Warnings(), 0);
    int n = 0;
    for (const std::string& text : awkward) {
        EXPECT_EQ(store.GetString("s" + text), text);
        EXPECT_EQ(store.GetInt("i" + text), n++ - 5);
    }
    EXPECT_EQ(store.GetInt("min"), INT32_MIN);
    EXPECT_EQ(store.GetInt("max"), INT32_MAX);
}

// A damaged file loses only what is damaged: every line that still reads is
// kept and written back at once, the file as it was is set aside under a name
// no earlier copy has, and one warning says what was lost.
TEST_F(KeyValueStoreTest, ADamagedFileLosesOnlyItsDamagedLines) {
    using Entries = std::map<std::string, KeyValueStore::Value, std::less<>>;
    // The map sorts its keys, so the encoded lines have a known order with UseZoom last. The case
    // torn in the last entry depends on that.
    const Entries good = {{"ItemPage", 1}, {"ItemPage212", 1}, {"ItemPage213", 0}, {"ItemPage22", 1},
                          {"LocalCompleteData", std::string("AAEC")}, {"UseBgm", 0}, {"UseZoom", 0}};
    const std::string text = KeyValueStore::Encode(good);
    // Changes the first match, so "i ItemPage" hits the plain ItemPage line and not the longer
    // keys after it. The text must be present: if find came back empty-handed, replace would
    // throw.
    const auto replaced = [&text](std::string_view from, std::string_view to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    const auto without = [&good](std::initializer_list<const char*> keys) {
        Entries kept = good;
        for (const char* key : keys) kept.erase(key);
        return kept;
    };
    struct Case {
        const char* name;
        std::string bytes;
        Entries kept;
        const char* faults;
    };
    // A changed value still reads as a proper entry. The checksum tells that something is wrong
    // but not where, so the new value 1 is kept.
    Entries changedZoom = good;
    changedZoom["UseZoom"] = 1;
    Entries extra = good;
    extra["extra"] = 1;
    // The line break turns one record into two lines: the first still reads, with the shortened
    // value "AA", and the second, "EC", does not.
    Entries split = good;
    split["LocalCompleteData"] = std::string("AA");
    // The expected text lists every fault found, in a fixed order. A last line without a line
    // break counts as cut short and not as unreadable: "garbage" has no count of unreadable lines,
    // while the damaged header, a whole line, adds one. With no end line there is no checksum to
    // compare, so that fault is not named.
    const std::vector<Case> cases = {
        {"one damaged line", replaced("i UseBgm 0", "i UseBgm 0x"), without({"UseBgm"}),
         "1 line does not read, the checksum does not match"},
        {"a damaged key", replaced("i ItemPage", "i Item\\qPage"), without({"ItemPage"}),
         "1 line does not read, the checksum does not match"},
        {"torn in the last entry", text.substr(0, text.find("i UseZoom") + 5), without({"UseZoom"}),
         "the last line is cut short, the end line is missing"},
        {"no end line", text.substr(0, text.find("end ")), good, "the end line is missing"},
        {"a changed value", replaced("i UseZoom 0", "i UseZoom 1"), changedZoom, "the checksum does not match"},
        {"damaged header", replaced("nonogram-store", "nonogram-stqre"), good,
         "1 line does not read, the first line is not the header, the checksum does not match"},
        {"lines after the end", text + "i extra 1\n", extra, "lines follow the end line"},
        // The damaged line now names a key further on; the one in its place is kept.
        {"a key that lost a character", replaced("i ItemPage212 1", "i ItemPage22 0"), without({"ItemPage212"}),
         "1 line does not read, the checksum does not match"},
        {"a line break in the record", replaced("AAEC", "AA\nEC"), split,
         "1 line does not read, the checksum does not match"},
        {"not a store at all", "garbage", {},
         "the first line is not the header, the last line is cut short, the end line is missing"},
        {"zeros", std::string(text.size(), '\0'), {},
         "the first line is not the header, the last line is cut short, the end line is missing"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Log::Clear();
        WriteRaw(c.bytes);
        // Opening does all the work: it reads what it can, sets the damaged file aside, writes the
        // kept entries back and logs one warning. No Save is called here.
        KeyValueStore store(File());
        EXPECT_EQ(store.entries(), c.kept) << c.name;
        EXPECT_EQ(store.damage(), c.faults) << c.name;
        // The cases share one folder, so the set-aside copies pile up: the first is
        // "settings.store.bad", the second "settings.store.bad.2", and the eleventh ends in ".11".
        const std::string aside = i == 0 ? "settings.store.bad" : "settings.store.bad." + std::to_string(i + 1);
        ASSERT_EQ(Log::Lines().size(), 1u) << c.name;
        const std::string& said = Log::Lines().front().text;
        EXPECT_EQ(Log::Lines().front().level, LogLevel::Warning) << c.name;
        EXPECT_NE(said.find("were damaged (" + std::string(c.faults) + ")"), std::string::npos) << c.name << ": " << said;
        const std::string kept = c.kept.empty() ? "no key could be kept"
                                                : "the " + std::to_string(c.kept.size()) + " keys that still read are kept";
        EXPECT_NE(said.find(kept), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find("the damaged file is kept as " + aside), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(store.setAside(), folder_ / aside) << c.name;
        // The kept keys are on disk at once; the next start reads them without a word.
        Log::Clear();
        // A second opening proves that the repaired file is valid as a whole: same entries, no
        // damage and no log line.
        KeyValueStore again(File());
        EXPECT_EQ(again.entries(), c.kept) << c.name;
        EXPECT_TRUE(Log::Lines().empty()) << c.name;
        EXPECT_TRUE(again.damage().empty()) << c.name;
    }
    // Every damaged file is still there as it was: none overwrote an earlier one.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string aside = i == 0 ? "settings.store.bad" : "settings.store.bad." + std::to_string(i + 1);
        std::ifstream in(folder_ / aside, std::ios::binary);
        // The extra parentheses around the first iterator make this a variable; without them it
        // would declare a function.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, cases[i].bytes) << cases[i].name;
    }
    WriteRaw(text);
    // The stored value is 0 and the fallback 1, so 0 can only come from the file.
    EXPECT_EQ(KeyValueStore(File()).GetInt("UseZoom", 1), 0);
}

// A store that cannot be written is said once and goes on in memory; a
// temporary file left by a flush cut short is removed at the next start.
TEST_F(KeyValueStoreTest, AStoreThatCannotBeWrittenIsSaidOnceAndGoesOnInMemory) {
    {
        KeyValueStore store(File());
        store.SetInt("UseSound", 0);
        ASSERT_TRUE(store.Save());
    }
    // A folder where the new file would go makes every write fail.
    std::filesystem::create_directories(folder_ / "settings.store.new");
    // Opening already finds that writing will fail and says so, before anything is changed or
    // saved.
    KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("UseSound", 1), 0) << "what is on disk still reads";
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().front().level, LogLevel::Error);
    EXPECT_NE(Log::Lines().front().text.find("cannot be written to " + File().string() + " (settings.store.new is a folder)"),
              std::string::npos)
        << Log::Lines().front().text;
    EXPECT_FALSE(store.writeProblem().empty());
    store.SetInt("UseSound", 1);
    // A failed save returns false and leaves the store dirty, so the value is kept for a later
    // try. The second failure adds no log line, because the problem was reported at opening.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("UseSound", 0), 1) << "kept in memory";
    EXPECT_EQ(Log::Lines().size(), 1u) << "said once";
    // Comes after the line count on purpose: this opens another store on the blocked path, which
    // reports the problem for itself.
    EXPECT_EQ(KeyValueStore(File()).GetInt("UseSound", 1), 0) << "the old file is untouched";

    // Once the path is free a flush works again.
    std::filesystem::remove_all(folder_ / "settings.store.new");
    // The same store object tries again and succeeds, and the recorded problem is cleared with it.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.writeProblem().empty());

    // A store that fails only at its first flush says it then, once.
    std::filesystem::remove_all(folder_);
    Log::Clear();
    KeyValueStore later(folder_ / "settings.store");
    EXPECT_TRUE(Log::Lines().empty()) << "no folder yet: it is made at the first flush";
    // A folder with the store's own name appears after opening, so the first flush is the earliest
    // moment the failure can show. Two failed saves must still give one error line.
    std::filesystem::create_directories(folder_ / "settings.store");
    later.SetInt("UseBgm", 0);
    EXPECT_FALSE(later.Save());
    EXPECT_FALSE(later.Save());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().front().level, LogLevel::Error);
    // Removes the folder standing at the store's path, or the raw write below could not create a
    // file there.
    std::filesystem::remove_all(folder_);

    // The temporary file of a flush cut short.
    WriteRaw(KeyValueStore::Encode({{"UseBgm", 0}}));
    // The unfinished file sits beside a complete store. The complete one is read and the other
    // removed. Nothing saved was lost, so the line is at Info level and not a warning.
    std::ofstream(folder_ / "settings.store.new", std::ios::binary) << "nonogram-store 1\ni Use";
    Log::Clear();
    KeyValueStore next(File());
    EXPECT_EQ(next.GetInt("UseBgm", 1), 0);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.store.new"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().front().level, LogLevel::Info);
    EXPECT_EQ(Log::Lines().front().text, "Removed settings.store.new, left by a save that was cut short");
}

// Main is one store shared by the whole process, and Open points it at another file. The save
// before the second Open matters: coming back to the first path reads the value from disk.
TEST_F(KeyValueStoreTest, TheMainStoreFollowsOpen) {
    KeyValueStore::Open(File());
    KeyValueStore::Main().SetInt("FirstPlay2", 0);
    ASSERT_TRUE(KeyValueStore::Main().Save());
    KeyValueStore::Open(folder_ / "other.store");
    EXPECT_FALSE(KeyValueStore::Main().HasKey("FirstPlay2"));
    KeyValueStore::Open(File());
    EXPECT_EQ(KeyValueStore::Main().GetInt("FirstPlay2", 1), 0);
    // Puts a default store in place, so that code running after this test does not work on a path
    // in the folder that TearDown deletes.
    KeyValueStore::Main() = KeyValueStore();
}

}  // namespace
}  // namespace engine
