// The completion record: bit and byte forms, the stored Base64 text, widening of
// short records, and the cloud copy's read, merge and write through the real
// frame loop with a fake game-services client.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalogue/BitArray.h"
#include "catalogue/CompleteData.h"
#include "catalogue/ConvertUtill.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "online/CloudSaveMgr.h"
#include "online/GameServiceMgr.h"
#include "tests/online/FakeGameServices.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::Log;
// The time-limit test turns seconds into frames by multiplying by 60, so this step and that factor
// must change together.
constexpr float kFrame = 1.0f / 60.0f;

// Looks through the lines logged since the last Clear and accepts a part of the text, so a test
// can name just the words it depends on.
bool HasWarning(std::string_view part) {
    return std::any_of(Log::Lines().begin(), Log::Lines().end(), [&](const engine::LogLine& line) {
        return line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos;
    });
}

TEST(BitArrayForm, BytesAreLowestBitFirstAndLengthsFollowTheBits) {
    BitArray bits = BitArray::FromBytes({0x05, 0x80});
    EXPECT_EQ(bits.Length(), 16u);
    // 0x05 sets bits 0 and 2 of the first byte. 0x80 is the highest bit of the second byte, which
    // is 8 + 7 = 15.
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(bits.Get(i), i == 0 || i == 2 || i == 15) << i;
    EXPECT_FALSE(bits.Get(16)) << "past the end reads clear";
    EXPECT_EQ(bits.ToBytes(), (Bytes{0x05, 0x80}));

    struct Case {
        std::size_t length;
        std::size_t bytes;
    };
    // The byte count is the length divided by 8 and rounded up, but at least one: 9 bits need 2
    // bytes, 704 need 88, and an empty array still gives 1.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{8, 1}, Case{9, 2}, Case{704, 88}}) {
        EXPECT_EQ(BitArray(c.length).ToBytes().size(), c.bytes) << c.length;
    }

    BitArray shorter = BitArray::FromBytes({0x01});
    // The longer operand has 24 bits, so the 8-bit array grows first. Its first byte becomes 0x01
    // | 0x02 = 0x03, and the other two are taken over as they are.
    shorter.Or(BitArray::FromBytes({0x02, 0x00, 0x40}));
    EXPECT_EQ(shorter.ToBytes(), (Bytes{0x03, 0x00, 0x40})) << "OR widens to the longer array";
    shorter.Widen(8);
    EXPECT_EQ(shorter.Length(), 24u) << "never shrinks";
}

TEST(Base64Form, StandardAlphabetWithPaddingAndStrictDecoding) {
    struct Case {
        Bytes bytes;
        const char* text;
    };
    // The bytes 0 and 2 split into the six-bit groups 0, 0 and 8, which gives "AAI" and one
    // padding sign. The last case consists of groups 62 and 63, the two signs in which the
    // standard and the URL-safe alphabets differ.
    for (const Case& c : {Case{{}, ""}, Case{{0}, "AA=="}, Case{{0, 2}, "AAI="}, Case{{0xFB, 0xFF, 0xBF}, "+/+/"}}) {
        EXPECT_EQ(ConvertUtill::ByteToString(c.bytes), c.text);
        EXPECT_EQ(ConvertUtill::StringToByte(c.text), c.bytes) << c.text;
    }
    // These cover lengths that are not a multiple of four, padding in the wrong place or followed
    // by more text, signs outside the alphabet, a line break, and the URL-safe signs.
    for (const char* bad : {"A", "AAI", "AA=A", "A===", "====", "AA*=", "AA==AA==", "AA\n=", "-_-_"}) {
        EXPECT_FALSE(ConvertUtill::StringToByte(bad).has_value()) << bad;
    }
    // The lenient read of a sound text is the strict one.
    for (const char* text : {"", "AA==", "AAI=", "+/+/", "AgIQQA=="}) {
        // Starts at a value other than 0, so the check fails if the call leaves the count
        // untouched.
        std::size_t unread = 7;
        EXPECT_EQ(ConvertUtill::StringToByteLenient(text, &unread), *ConvertUtill::StringToByte(text)) << text;
        EXPECT_EQ(unread, 0u) << text;
    }
}

// Drives a CompleteData without a MapMgr. The record reports finished puzzles through one
// callback, collected in marked, and hands its coroutines to the other, which runs them on a host
// component in the real frame loop.
class CompletionRecord : public ::testing::Test {
protected:
    // Has no behaviour of its own and serves as the component that coroutines run on.
    struct Host : engine::Component {};

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
        GameServiceMgr::Instance()->UseClient(fake);
    }

    // The marked set is shared by the records a test makes and is emptied here, so after a second
    // Make it shows the marks reported from then on. The callbacks refer to the fixture, so a
    // record must not outlive it.
    std::unique_ptr<CompleteData> Make(int mapCount) {
        marked.clear();
        return std::make_unique<CompleteData>(store, mapCount, [this](int n) { marked.insert(n); },
                                              [this](engine::Task task) { host->StartCoroutine(std::move(task)); });
    }
    // Writes straight to the store, past the record, so a test can set up what an earlier run left
    // behind.
    void Store(const Bytes& bytes) { store.SetString("LocalCompleteData", ConvertUtill::ByteToString(bytes)); }
    // Takes the decoded value without a check, so the stored text must be sound Base64. An absent
    // key reads as such too if the store answers with an empty text.
    [[nodiscard]] Bytes Stored() const { return *ConvertUtill::StringToByte(store.GetString("LocalCompleteData")); }
    // Leaves requests unanswered, which lets a test look at the record while a cloud read is still
    // open.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // Runs frames, answering every request with success, until the cloud is idle.
    void Settle() {
        // Each round runs a frame first, so that coroutines can send their next request, and then
        // answers it. An operation made of several requests moves on round by round, and twenty
        // rounds leave room for a read followed by a write.
        for (int i = 0; i < 20; ++i) {
            engine.Frame(kFrame);
            fake->AnswerAll();
        }
    }
    // The byte count is passed in because comparisons include the length: bit 1 in one byte and
    // bit 1 in two bytes are different records. For example, bits 0 and 2 in one byte give 0x05.
    static Bytes Bits(std::initializer_list<int> set, std::size_t bytes) {
        BitArray bits(bytes * 8);
        for (int n : set) bits.Set(static_cast<std::size_t>(n), true);
        return bits.ToBytes();
    }

    engine::Engine engine;
    engine::KeyValueStore store;
    std::shared_ptr<FakeGameServices> fake = std::make_shared<FakeGameServices>();
    Host* host = nullptr;
    std::set<int> marked;
};

TEST_F(CompletionRecord, FirstRunMakesAFreshRecordAndTheFirstCompletionStoresEveryByte) {
    auto record = Make(700);
    record->LoadLocalCompleteData();
    // 700 puzzles need 88 bytes, and the record's length is rounded up to the whole bytes, 88 * 8
    // = 704.
    EXPECT_EQ(record->localCompleteData().Length(), 704u);
    EXPECT_EQ(record->CompleteCount(), 0);
    record->SaveLocalCompleteData(0);
    EXPECT_EQ(Stored().size(), 88u);

    auto ten = Make(10);
    // Both records use the same store, and the first has just written its 88 bytes there. Without
    // the delete the smaller record would load puzzle 0 as finished.
    store.DeleteKey("LocalCompleteData");
    ten->LoadLocalCompleteData();
    ten->SaveLocalCompleteData(9);
    // Puzzle 9 is bit 1 of the second byte, so the bytes are 0x00 and 0x02.
    EXPECT_EQ(store.GetString("LocalCompleteData"), "AAI=") << "bytes 0 and 2";
    EXPECT_EQ(marked, (std::set<int>{9}));
    ten->SaveLocalCompleteData(9);
    EXPECT_EQ(ten->CompleteCount(), 1) << "a second record of the same puzzle counts once";
}

TEST_F(CompletionRecord, StoredBitsMarkTheirPuzzlesAndAllClearNeedsEveryOne) {
    Store(Bits({0, 2}, 1));
    auto record = Make(3);
    record->LoadLocalCompleteData();
    EXPECT_EQ(marked, (std::set<int>{0, 2}));
    EXPECT_EQ(record->CompleteCount(), 2);
    // The stored byte has eight bits but the registry has three puzzles, and all-clear is measured
    // against the three.
    EXPECT_FALSE(record->IsAllClear());
    record->SaveLocalCompleteData(1);
    EXPECT_TRUE(record->IsAllClear());
}

TEST_F(CompletionRecord, AShortStoredRecordIsWidenedAndBitsBeyondTheRegistryAreKept) {
    Store({0xFF});  // written when there were 8 puzzles
    auto record = Make(20);
    record->LoadLocalCompleteData();
    // Twenty puzzles need three bytes, so the single stored byte is widened to 24 bits and the new
    // ones read as unfinished.
    EXPECT_EQ(record->localCompleteData().Length(), 24u);
    EXPECT_EQ(record->CompleteCount(), 8);
    EXPECT_FALSE(record->IsCompleted(19));
    record->SaveLocalCompleteData(19);
    // Puzzle 19 is bit 3 of the third byte, because 19 - 16 = 3, and that is 0x08.
    EXPECT_EQ(Stored(), (Bytes{0xFF, 0x00, 0x08}));

    Store(Bits({1, 20}, 3));  // a later release had more puzzles
    auto older = Make(10);
    older->LoadLocalCompleteData();
    EXPECT_EQ(older->CompleteCount(), 1) << "bit 20 is not a puzzle here and is not counted";
    older->SaveLocalCompleteData(4);
    EXPECT_EQ(Stored(), Bits({1, 4, 20}, 3)) << "but it is kept";
}

// A damaged stored record loses only the puzzles of its damaged characters.
TEST_F(CompletionRecord, DamagedTextKeepsEveryPuzzleItStillHoldsWithAWarning) {
    // Bits 1, 9, 20 and 30 in four bytes: "AgIQQA==", six bits a character.
    const std::string sound = ConvertUtill::ByteToString(Bits({1, 9, 20, 30}, 4));
    // The set bits make the bytes 0x02, 0x02, 0x10 and 0x40. Regrouped by six they are 0, 32, 8,
    // 16, 16 and 0, the characters A, g, I, Q, Q and A.
    ASSERT_EQ(sound, "AgIQQA==");
    struct Case {
        const char* name;
        std::string text;
        std::set<int> kept;
        const char* warning;
    };
    // The third character carries the low four bits of the second byte and the top two of the
    // third, so losing it costs puzzle 9 and no other. Without its padding the text still holds
    // four whole bytes. Cut after the fifth character, the last byte has six of its eight bits and
    // is dropped, and puzzle 30 goes with it.
    const std::vector<Case> cases = {
        {"one character flipped", "Ag%QQA==", {1, 20, 30}, "1 of 8 characters do not read as Base64"},
        {"padding lost", "AgIQQA", {1, 9, 20, 30}, "it is cut short"},
        {"cut in the last group", "AgIQQ", {1, 9, 20}, "it is cut short"},
        {"nothing readable", "!!!!", {}, "4 of 4 characters"},
    };
    for (const Case& c : cases) {
        store.SetString("LocalCompleteData", c.text);
        Log::Clear();
        auto record = Make(40);
        record->LoadLocalCompleteData();
        EXPECT_TRUE(record->damaged()) << c.name;
        EXPECT_TRUE(HasWarning(std::string("LocalCompleteData is damaged (") + c.warning)) << c.name;
        EXPECT_TRUE(HasWarning("the " + std::to_string(c.kept.size()) + " finished puzzles it still holds are kept"))
            << c.name;
        // The warning must be the single line in the log, with no second message from another step
        // of the load.
        EXPECT_EQ(Log::Lines().size(), 1u) << c.name;
        EXPECT_EQ(marked, c.kept) << c.name;
        EXPECT_EQ(record->CompleteCount(), static_cast<int>(c.kept.size())) << c.name;
        // The next completion writes the mended record: the kept puzzles and the new one.
        record->SaveLocalCompleteData(39);
        std::set<int> now = c.kept;
        now.insert(39);
        std::set<int> stored;
        const BitArray bits = BitArray::FromBytes(Stored());
        for (int n = 0; n < 40; ++n) {
            if (bits.Get(static_cast<std::size_t>(n))) stored.insert(n);
        }
        // Reading the bits back from the store shows that the mended text is sound Base64 again
        // and that neither the kept puzzles nor the new one were lost.
        EXPECT_EQ(stored, now) << c.name;
    }
}

TEST_F(CompletionRecord, RandomStoredTextNeverCrashesAndEitherDecodesOrWarns) {
    // A fixed seed makes a failing text come up again on the next run. The generator's numbers are
    // set by the C++ standard, and taking them with % avoids the library distributions, whose
    // results may differ between platforms.
    std::mt19937 random(7);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n -_*";
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 24, 'A');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        store.SetString("LocalCompleteData", text);
        Log::Clear();
        auto record = Make(40);
        record->LoadLocalCompleteData();
        const auto bytes = ConvertUtill::StringToByte(text);
        // The warning and the strict decoder must agree in both directions: sound text gives no
        // warning, and text that does not decode always gives one.
        EXPECT_EQ(HasWarning("LocalCompleteData"), !bytes.has_value()) << text;
        int expected = 0;
        // The expected count comes from the strict bytes where there are any and from the lenient
        // ones otherwise. Twenty characters can hold 120 bits, so the count stops at the 40
        // puzzles of this record.
        BitArray bits = BitArray::FromBytes(bytes ? *bytes : ConvertUtill::StringToByteLenient(text, nullptr));
        for (int n = 0; n < 40; ++n) expected += bits.Get(static_cast<std::size_t>(n)) ? 1 : 0;
        ASSERT_EQ(record->CompleteCount(), expected) << text;
        ASSERT_GE(record->localCompleteData().Length(), 40u);
    }
}

TEST_F(CompletionRecord, TheCloudCopyIsMergedByOrAndCountsOnlyNewPuzzles) {
    fake->authenticated = true;
    fake->cloud = Bits({3, 5}, 2);
    Store(Bits({5, 7}, 2));
    auto record = Make(16);
    record->LoadLocalCompleteData();
    EXPECT_EQ(record->CompleteCount(), 2);
    host->StartCoroutine(record->LoadCloudCompleteData());
    Settle();
    EXPECT_EQ(record->cloudState(), CompleteData::CloudState::Merged);
    EXPECT_EQ(marked, (std::set<int>{3, 5, 7}));
    // Puzzle 5 is in both copies and is not counted twice: the two local ones plus puzzle 3 make
    // three.
    EXPECT_EQ(record->CompleteCount(), 3);
    EXPECT_EQ(record->localCompleteData().ToBytes(), Bits({3, 5, 7}, 2));
    EXPECT_EQ(Stored(), Bits({5, 7}, 2)) << "the merge is written with the next first completion";
    record->SaveLocalCompleteData(9);
    Settle();
    EXPECT_EQ(Stored(), Bits({3, 5, 7, 9}, 2));
    EXPECT_EQ(fake->cloud, Bits({3, 5, 7, 9}, 2));
}

TEST_F(CompletionRecord, AnEmptyOrShortCloudCopyChangesNothingItShouldNot) {
    fake->authenticated = true;
    Store(Bits({1}, 2));
    auto record = Make(16);
    record->LoadLocalCompleteData();
    host->StartCoroutine(record->LoadCloudCompleteData());
    Settle();
    EXPECT_EQ(record->cloudState(), CompleteData::CloudState::Merged) << "learned that it is empty";
    EXPECT_EQ(record->CompleteCount(), 1);

    fake->cloud = {0x01};  // from a release with 8 puzzles
    // The first record wrote nothing, so this one loads puzzle 1 from the same stored text. The
    // one-byte cloud copy then adds puzzle 0 without shortening the two-byte record.
    auto again = Make(16);
    again->LoadLocalCompleteData();
    host->StartCoroutine(again->LoadCloudCompleteData());
    Settle();
    EXPECT_EQ(again->localCompleteData().Length(), 16u);
    EXPECT_EQ(again->localCompleteData().ToBytes(), Bits({0, 1}, 2));
}

TEST_F(CompletionRecord, ACompletionBeforeTheMergeIsWrittenToTheCloudOnlyAfterIt) {
    fake->authenticated = true;
    fake->cloud = Bits({3}, 2);
    auto record = Make(16);
    record->LoadLocalCompleteData();
    host->StartCoroutine(record->LoadCloudCompleteData());
    // Enough frames for the read to send its open request, which stays unanswered, so the
    // completion below falls in the middle of the read.
    Frames(2);
    ASSERT_EQ(fake->Kinds(), "open");
    record->SaveLocalCompleteData(4);
    EXPECT_TRUE(record->cloudWritePending());
    EXPECT_EQ(fake->Kinds(), "open") << "no write while the read is under way";
    // The answers let the read finish and merge, and the waiting write then goes out. Sent
    // earlier, it would have replaced the cloud's puzzle 3 with puzzle 4 alone.
    Settle();
    EXPECT_FALSE(record->cloudWritePending());
    EXPECT_EQ(fake->cloud, Bits({3, 4}, 2)) << "the write carries the cloud's bits too";
}

TEST_F(CompletionRecord, AfterAFailedReadTheNextCompletionReadsAndMergesBeforeWriting) {
    fake->authenticated = true;
    fake->cloud = Bits({2}, 2);
    auto record = Make(16);
    record->LoadLocalCompleteData();
    host->StartCoroutine(record->LoadCloudCompleteData());
    Frames(2);
    ASSERT_TRUE(fake->Answer(SavedGameRequestStatus::InternalError));
    Frames(2);
    EXPECT_EQ(record->cloudState(), CompleteData::CloudState::Failed);
    EXPECT_TRUE(HasWarning("Error opening Saved GameInternalError"));

    // After a failed read the completion starts a new read instead of a write. No request is out
    // yet at the next line because no frame has run since.
    record->SaveLocalCompleteData(6);
    EXPECT_EQ(fake->Kinds(), "") << "nothing is written over a cloud copy never read";
    Settle();
    EXPECT_EQ(record->cloudState(), CompleteData::CloudState::Merged);
    EXPECT_EQ(fake->cloud, Bits({2, 6}, 2));
}

TEST_F(CompletionRecord, ALaterSignInReadsAndMergesFirst) {
    fake->cloud = Bits({8}, 2);
    auto record = Make(16);
    record->LoadLocalCompleteData();
    host->StartCoroutine(record->LoadCloudCompleteData());
    Frames(3);
    record->SaveLocalCompleteData(1);
    // The fake starts signed out. The completion is kept in the record and sends nothing to the
    // cloud.
    EXPECT_EQ(fake->Kinds(), "") << "signed out: no cloud at all";

    // The test does not call the record again: the sign-in alone makes it read and merge. Puzzle
    // 1, finished while signed out, does not cause a write here and reaches the cloud with the
    // completion of puzzle 2.
    GameServiceMgr::Instance()->SignIn({});
    Settle();
    EXPECT_TRUE(record->IsCompleted(8));
    EXPECT_EQ(record->cloudState(), CompleteData::CloudState::Merged);
    EXPECT_EQ(fake->cloud, Bits({8}, 2)) << "the next first completion writes";
    record->SaveLocalCompleteData(2);
    Settle();
    EXPECT_EQ(fake->cloud, Bits({1, 2, 8}, 2));
}

TEST_F(CompletionRecord, AReadWithoutAnAnswerEndsAtItsTimeLimitAndALateAnswerIsIgnored) {
    fake->authenticated = true;
    fake->cloud = Bits({0}, 2);
    auto record = Make(16);
    record->LoadLocalCompleteData();
    host->StartCoroutine(record->LoadCloudCompleteData());
    // Stops five frames short of the limit, and the ten frames below end about five past it. The
    // margin absorbs the frame in which the read starts and rounding in the summed frame times.
    Frames(static_cast<int>(CloudSaveMgr::READ_TIME_LIMIT * 60) - 5);
    EXPECT_EQ(record->cloudState(), CompleteData::CloudState::Reading);
    Frames(10);
    EXPECT_EQ(record->cloudState(), CompleteData::CloudState::Failed);
    EXPECT_TRUE(HasWarning("no answer"));
    // The manager must give up the read too, not just the record.
    EXPECT_FALSE(CloudSaveMgr::Instance()->isReading());
    // Answers the request that was given up. The cloud copy holds puzzle 0, so a late merge would
    // show in the check below.
    fake->AnswerAll();
    Frames(2);
    EXPECT_FALSE(record->IsCompleted(0));
}

}  // namespace
}  // namespace game
