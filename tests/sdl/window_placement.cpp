// The window's remembered place and size: what is read back is checked, and a
// place on no connected display is centred instead.
#include "engine/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

TEST(WindowPlacement, ReadsBackWhatItWroteAndRefusesAnythingElse) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nonogram-placement-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(WindowPlacement::Read(folder)) << "no file yet";
    const WindowPlacement written{120, -40, 720, 1280, true};
    ASSERT_TRUE(written.Write(folder));
    const std::optional<WindowPlacement> read = WindowPlacement::Read(folder);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->x, 120);
    EXPECT_EQ(read->y, -40);
    EXPECT_EQ(read->width, 720);
    EXPECT_EQ(read->height, 1280);
    EXPECT_TRUE(read->fullScreen);
    std::filesystem::remove_all(folder);

    struct Case { const char* text; bool ok; };
    const Case cases[] = {
        {"10 20 540 960 0\n", true},
        {"10 20 540 960 0", true},
        {"10 20 199 960 0", false},      // too small to use
        {"10 20 540 16385 0", false},    // larger than any screen
        {"10 20 540 960 2", false},
        {"10 20 540 960", false},        // cut short
        {"10 20 540 960 0 7", false},    // something after
        {"a b c d e", false},
        {"", false},
        {"10 20 99999999999999999999 960 0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowPlacement::Parse(c.text).has_value(), c.ok) << c.text;
}

TEST(WindowPlacement, AWindowWhoseTitleBarIsOnNoDisplayIsCentred) {
    const std::vector<Rect> displays = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    struct Case { int x; int y; bool kept; };
    const Case cases[] = {
        {100, 100, true},
        {3000, 200, true},       // on the second display
        {-450, 100, true},       // mostly off the left edge, 90 px of the bar to grab
        {-700, 100, false},      // only a sliver of the bar left
        {100, 1075, false},      // the bar below the first display's bottom
        {5000, 100, false},      // the second display was unplugged
        {100, -8, false},        // the bar above the top of the screen
    };
    for (const Case& c : cases) {
        const WindowPlacement given{c.x, c.y, 540, 960, false};
        const WindowPlacement p = given.OnDisplays(displays);
        EXPECT_EQ(p.x != WindowPlacement::kCentred, c.kept) << c.x << "," << c.y;
        EXPECT_EQ(p.width, 540);
    }
    const WindowPlacement anywhere{100, 100, 540, 960, false};
    EXPECT_EQ(anywhere.OnDisplays({}).x, WindowPlacement::kCentred) << "no display at all";
}

}  // namespace
}  // namespace engine
