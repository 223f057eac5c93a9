/*
 * Pins down the engine's Json type from both ends: text parsed into values, and values built in
 * code and printed again. Many checks compare Serialize() with literal text, so spacing, number
 * spelling and key order count as part of the contract. Equality is looser than text, since it
 * ignores key order. Parse gives an empty result and an error message on bad input, and At returns
 * a null pointer for a path that leads nowhere.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

TEST(Json, RoundTripsEveryKindOfValue) {
    const char* texts[] = {
        "null", "true", "false", "0", "-3", "0.5", "1e+100", "\"\"", "\"a\\\"b\\\\c\\nd\\u0001\"",
        "[]", "{}", "[1,[2,[3]],{\"a\":{\"b\":[]}}]", "{\"z\":1,\"a\":2}", "\"\xed\x95\x9c\xea\xb8\x80\"",
    };
    for (const char* text : texts) {
        std::string error;
        auto value = Json::Parse(text, &error);
        ASSERT_TRUE(value) << text << ": " << error;
        EXPECT_EQ(value->Serialize(), text);
        EXPECT_EQ(*Json::Parse(value->Serialize()), *value) << text;
    }
}

TEST(Json, NumbersPrintWithoutNeedlessFractions) {
    EXPECT_EQ(Json(3.0).Serialize(), "3");
    EXPECT_EQ(Json(-0.25).Serialize(), "-0.25");
    // A float is widened to double first, so it prints the digits of the widened value and not a
    // shortened 0.1.
    EXPECT_EQ(Json(0.1f).Serialize(), Json(static_cast<double>(0.1f)).Serialize());
    EXPECT_EQ(Json(1.0 / 60.0).AsNumber(), Json::Parse(Json(1.0 / 60.0).Serialize())->AsNumber());
    // The product overflows to infinity, which JSON cannot spell, so it prints as null.
    EXPECT_EQ(Json(1e300 * 1e300).Serialize(), "null");
}

TEST(Json, ParsesEscapesAndSurrogatePairs) {
    // The pair joins into one code point: 0x10000 + (0x3d << 10) + 0x200 = 0x1F600, four bytes in
    // UTF-8. Encoding the halves separately would give six.
    EXPECT_EQ(Json::Parse("\"\\u00e9\\ud83d\\ude00\\/\"")->AsString(), "\xc3\xa9\xf0\x9f\x98\x80/");
    EXPECT_EQ(Json::Parse(" \n[ 1 , 2 ]\t")->size(), 2u);
}

TEST(Json, RejectsMalformedText) {
    const char* bad[] = {"", "tru", "[1,]", "[1 2]", "{\"a\" 1}", "{a:1}", "01", "1.", "-", "1e",
                         "\"open", "\"\\x\"", "\"\\ud800\"", "\"tab\there\"", "1 2", "[", "nul"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Deep nesting is refused, not a stack overflow.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[')));
}

TEST(Json, PathsWalkObjectsAndArrays) {
    auto dump = *Json::Parse(R"({"board":{"lives":3,"cursor":[4,7]},"popups":["Fail"],"store":{"UseBgm":1}})");
    EXPECT_EQ(*dump.At("board.lives"), Json(3));
    EXPECT_EQ(*dump.At("board.cursor.1"), Json(7));
    EXPECT_EQ(*dump.At("popups.0"), Json("Fail"));
    EXPECT_EQ(*dump.At("store.UseBgm"), Json(1));
    EXPECT_EQ(dump.At(""), &dump);
    // In order: an absent key, an index past the end, a negative index, a word used as an index, a
    // step into a number, and an empty segment.
    for (const char* missing : {"board.hints", "popups.1", "popups.-1", "popups.x", "board.lives.0", "board..lives"}) {
        EXPECT_EQ(dump.At(missing), nullptr) << missing;
    }
}

TEST(Json, EqualityIgnoresKeyOrderButNotTypes) {
    EXPECT_EQ(*Json::Parse(R"({"a":1,"b":[true]})"), *Json::Parse(R"({"b":[true],"a":1.0})"));
    EXPECT_NE(Json(1), Json(true));
    EXPECT_NE(Json("1"), Json(1));
    EXPECT_NE(*Json::Parse(R"({"a":1})"), *Json::Parse(R"({"a":1,"b":2})"));
}

TEST(Json, SetReplacesAnExistingKey) {
    // A default Json turns into an object on its first Set. Replacing "a" later keeps its place
    // before "b".
    Json object;
    object.Set("a", 1);
    object.Set("b", 2);
    object.Set("a", "x");
    EXPECT_EQ(object.Serialize(), R"({"a":"x","b":2})");
}

// A dump of a 5 x 5 board after two taps, as the headless runner wrote it with
// the hand-written reader and writer the JSON library replaced: it reads back to
// the same values and prints again byte for byte.
TEST(Json, ADumpWrittenBeforeReadsAndPrintsTheSame) {
    // The path is joined by literal concatenation, so the macro must expand to a string literal.
    // If the file cannot be opened, the text stays empty and the ASSERT below stops the test.
    std::ifstream file(NONOGRAM_SOURCE_DIR "/tests/engine/fixtures/dump_play_5x5.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string before = text.str();
    while (!before.empty() && before.back() == '\n') before.pop_back();
    std::optional<Json> dump = Json::Parse(before);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->Serialize(), before);
    EXPECT_EQ(*Json::Parse(dump->Serialize()), *dump);
    EXPECT_EQ(*dump->At("scene"), Json("PagePlay"));
    EXPECT_EQ(*dump->At("device.screen.0"), Json(1080));
    EXPECT_EQ(dump->At("time")->AsNumber(), 0.20000001043081284);
}

TEST(Json, ManyKeysKeepTheirOrderAndTheLastValueOfARepeatedKey) {
    Json object;
    for (int i = 0; i < 5000; ++i) object.Set("k" + std::to_string(i), i);
    // Overwrites a key in the middle, so the size must stay 5000 and both ends keep their keys.
    object.Set("k17", "again");
    ASSERT_EQ(object.size(), 5000u);
    EXPECT_EQ(object.AsObject().front().first, "k0");
    EXPECT_EQ(object.AsObject().back().first, "k4999");
    EXPECT_EQ(*object.Find("k17"), Json("again"));
    EXPECT_EQ(*Json::Parse(R"({"a":1,"a":2})")->Find("a"), Json(2));
}

}  // namespace
}  // namespace engine
