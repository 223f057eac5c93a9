/*
 * Checks what a key-value store returns from memory, what reaches its file, and how it copes with
 * files it cannot read or write. Constructing a store on a path loads that file, setters change
 * only memory, and Save writes it out, so the tests open a second store on the same path to see
 * what was really saved. The fixture gives each test its own folder and clears the shared log
 * first, since several tests count the warnings a load produces.
 */
#include "engine/KeyValueStore.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep test processes running side by side out of each
        // other's folder. The folder is removed but not created here, so a store's first Save has
        // to create it.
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
    // Counts warnings since the last Log::Clear; each comparison adds 0 or 1.
    static int Warnings() {
        int n = 0;
        for (const LogLine& line : Log::Lines()) n += line.level == LogLevel::Warning;
        return n;
    }
    void WriteRaw(const std::string& bytes) const {
        std::filesystem::create_directories(folder_);
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before a store opens it. Existing contents are replaced.
        std::ofstream(File(), std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

TEST_F(KeyValueStoreTest, TypedReadsFallBackOnMissingKeysAndOtherTypes) {
    KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("UseBgm", 1), 1);
    EXPECT_EQ(store.GetString("LocalCompleteData"), "");
    store.SetInt("UseBgm", 0);
    store.SetString("Name", "x");
    EXPECT_EQ(store.GetInt("UseBgm", 1), 0);
    // A value of the other type is not converted: the stored integer 0 reads as the fallback "d",
    // not as "0".
    EXPECT_EQ(store.GetString("UseBgm", "d"), "d");
    EXPECT_EQ(store.GetInt("Name", 7), 7);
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
        store.SetInt("ItemPage", 2);  // never saved
        // The store goes out of scope while dirty. The reload must still give 1, so destruction
        // may not save by itself.
        EXPECT_TRUE(store.dirty());
    }
    KeyValueStore again(File());
    EXPECT_EQ(again.GetInt("ItemPage"), 1);
    EXPECT_FALSE(again.dirty());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(KeyValueStoreTest, KeepsAwkwardKeysAndValuesExactly) {
    // The explicit length 8 keeps the text after the NUL byte; without it the string would end at
    // "nul". The last two entries resemble lines of the store's own file format.
    const std::string awkward[] = {"", " ", "a b", "line\nbreak", "back\\slash\\s", "\r\n", "\xed\x95\x9c",
                                   std::string("nul\0byte", 8), "end 0 0", "i x 1"};
    {
        KeyValueStore store(File());
        int n = 0;
        for (const std::string& text : awkward) {
            store.SetString("s" + text, text);
            // The ten strings get the values -5 to 4, covering negative numbers and zero. The
            // reading loop repeats the same formula and order.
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

TEST_F(KeyValueStoreTest, DamagedFilesReadAsEmptyWithOneWarning) {
    KeyValueStore good;
    good.SetInt("UseZoom", 0);
    good.SetString("LocalCompleteData", "AAEC");
    const std::string text = KeyValueStore::Encode(good.entries());
    std::string flipped = text;
    // From the start of the name, 7 steps over "UseZoom" and 1 over the separator, landing on the
    // value "0". The line stays well formed, so only the checksum can reveal the change.
    flipped[flipped.find("UseZoom") + 7 + 1] = '1';  // the value, checksum left alone
    const std::string cases[] = {
        text.substr(0, text.size() / 2),      // torn in the middle
        text.substr(0, text.size() - 1),      // last newline missing
        text.substr(0, text.find("end ")),    // no end line
        flipped,                              // a changed value
        "garbage",                            // not a store at all
        text + "i extra 1\n",                 // lines after the end
        std::string(text.size(), '\0'),       // zeros, as a crash on some file systems leaves
    };
    for (const std::string& bytes : cases) {
        Log::Clear();
        // This overwrites the good file saved at the end of the previous round.
        WriteRaw(bytes);
        KeyValueStore store(File());
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(Warnings(), 1);
        // The damaged file is kept aside, and the next save writes a good one.
        EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.store.bad"));
        store.SetInt("UseBgm", 0);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(KeyValueStore(File()).GetInt("UseBgm", 1), 0);
    }
    // The undamaged text loads with its stored 0 rather than the fallback 1, which shows that the
    // cases above failed because of their damage.
    WriteRaw(text);
    EXPECT_EQ(KeyValueStore(File()).GetInt("UseZoom", 1), 0);
}

TEST_F(KeyValueStoreTest, AFailedSaveLeavesTheOldFileAndSaysSo) {
    {
        KeyValueStore store(File());
        store.SetInt("UseSound", 0);
        ASSERT_TRUE(store.Save());
    }
    // A folder where the new file would go makes the write fail.
    std::filesystem::create_directories(folder_ / "settings.store.new");
    KeyValueStore store(File());
    store.SetInt("UseSound", 1);
    EXPECT_FALSE(store.Save());
    // The change stays pending after the failure, while a fresh store still reads the old 0 from
    // disk.
    EXPECT_TRUE(store.dirty());
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
    EXPECT_EQ(KeyValueStore(File()).GetInt("UseSound", 1), 0);
}

TEST_F(KeyValueStoreTest, TheMainStoreFollowsOpen) {
    KeyValueStore::Open(File());
    KeyValueStore::Main().SetInt("FirstPlay2", 0);
    ASSERT_TRUE(KeyValueStore::Main().Save());
    // No such file exists, so the main store becomes empty. Opening the first path again must
    // bring the value back from disk.
    KeyValueStore::Open(folder_ / "other.store");
    EXPECT_FALSE(KeyValueStore::Main().HasKey("FirstPlay2"));
    KeyValueStore::Open(File());
    EXPECT_EQ(KeyValueStore::Main().GetInt("FirstPlay2", 1), 0);
    // The main store is shared by the whole process. Resetting it keeps later tests from
    // inheriting a path into the folder that TearDown deletes.
    KeyValueStore::Main() = KeyValueStore();
}

}  // namespace
}  // namespace engine
