/*
 * Checks how a list of command-line arguments becomes an Options value. Good lines are
 * dereferenced at once and compared field by field. Bad lines must give an empty result and an
 * error that names the argument at fault. The frame limit is derived from several options, so it
 * is tested through frameLimit() and not as a plain field.
 */
#include "engine/headless/Options.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Lets the tests pass a braced list, which becomes the vector here. Callers that expect success
// leave the error pointer null.
std::optional<Options> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    return Options::Parse(args, error);
}

TEST(Options, DefaultsAndTheFrameLimit) {
    Options options = *Parse({});
    EXPECT_FALSE(options.headless);
    EXPECT_DOUBLE_EQ(options.frameTime, 1.0 / 60.0);
    // The limit is 600 frames without a script and 100000 with one, while an explicit --max-frames
    // overrides both.
    EXPECT_EQ(options.frameLimit(), 600);
    EXPECT_EQ(Parse({"--script", "-"})->frameLimit(), 100000);
    EXPECT_EQ(Parse({"--script", "a.txt", "--max-frames", "5"})->frameLimit(), 5);
}

TEST(Options, EveryOption) {
    // Mixes the "--name value" and "--name=value" forms. The seed is 2^64 - 1, the largest
    // unsigned 64-bit number, so parsing it through a signed integer or a double would lose it.
    Options o = *Parse({"--headless", "--data-dir", "d", "--assets=over", "--language", "ja", "--screen", "720x1280",
                        "--safe-area", "0,80,720,1100.5", "--frame-time", "0.02", "--script", "s.txt",
                        "--screenshot-dir", "shots", "--start-scene", "PagePlay", "--puzzle", "7", "--max-frames=0",
                        "--seed", "18446744073709551615", "--signed-out", "--services-fail", "--ads-none", "--ads-quick"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assets, "over");
    EXPECT_EQ(o.language, "ja");
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(*o.safeArea, Rect(0, 80, 720, 1100.5f));
    EXPECT_DOUBLE_EQ(o.frameTime, 0.02);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.startScene, "PagePlay");
    EXPECT_EQ(o.puzzle, 7);
    // An explicit zero is kept as a given value, distinct from the option being absent.
    EXPECT_EQ(o.maxFrames, 0);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.signedOut);
    EXPECT_TRUE(o.servicesFail);
    EXPECT_TRUE(o.adsNone);
    EXPECT_TRUE(o.adsQuick);
    // The ads switches: ready by default, the last of the pair counts.
    EXPECT_FALSE(Parse({})->adsNone);
    EXPECT_FALSE(Parse({"--ads-none", "--ads-ready"})->adsNone);
    EXPECT_TRUE(Parse({"--ads-ready", "--ads-none"})->adsNone);
}

TEST(Options, BadCommandLinesNameTheOption) {
    // A command line that must fail, with the text its error must contain. "--puzzle 3" fails
    // because it has no --start-scene; the "x" case supplies one, so only the number is wrong
    // there.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate"}, {{"--language", "de"}, "--language"}, {{"--language"}, "--language"},
        {{"--screen", "1080"}, "--screen"}, {{"--screen", "0x10"}, "--screen"}, {{"--screen", "10x"}, "--screen"},
        {{"--safe-area", "1,2,3"}, "--safe-area"}, {{"--safe-area", "1,2,3,4,5"}, "--safe-area"},
        {{"--safe-area", "0,0,-1,5"}, "--safe-area"}, {{"--frame-time", "0"}, "--frame-time"},
        {{"--frame-time", "abc"}, "--frame-time"}, {{"--frame-time", "inf"}, "--frame-time"},
        {{"--max-frames", "-1"}, "--max-frames"}, {{"--max-frames", "1e3"}, "--max-frames"},
        {{"--seed", "-3"}, "--seed"}, {{"--puzzle", "x", "--start-scene", "PagePlay"}, "--puzzle"},
        {{"--puzzle", "3"}, "--puzzle"}, {{"--script"}, "--script"}, {{"--script="}, "--script"},
        {{"--headless=yes"}, "--headless"}, {{"--ads-none=1"}, "--ads-none"}, {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The failure message prints the first argument, so a case needs at least one.
        EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    EXPECT_NE(Options::Usage().find("--start-scene NAME"), std::string::npos);
}

}  // namespace
}  // namespace engine
