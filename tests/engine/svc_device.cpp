/*
 * Checks the device's language, safe area and opened links, and that random choices repeat for an
 * equal seed. Everything runs on local objects except the log, which is shared and therefore
 * cleared before its lines are counted.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {
namespace {

TEST(Device, LanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {{"ja_JP.UTF-8", "ja"}, {"ko_KR", "ko"}, {"de_DE@euro", "de"}, {"en", "en"},
                 {"C", "en"},           {"C.UTF-8", "en"}, {"POSIX", "en"},   {"", "en"}, {"FR_fr", "fr"}};
    // The language is the part before "_", "." or "@", in lower case: "FR_fr" gives "fr". "C",
    // "POSIX" and an empty locale fall back to "en".
    for (const Case& c : cases) EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(Device, SafeAreaIsTheScreenUntilSet) {
    Device device;
    device.SetScreenSize(720, 1280);
    EXPECT_EQ(device.safeArea(), Rect(0, 0, 720, 1280));
    device.SetSafeArea({0, 80, 720, 1100});
    // A safe area that was set is neither scaled nor dropped when the screen changes; only
    // ClearSafeArea makes it follow the screen again.
    device.SetScreenSize(1080, 1920);
    EXPECT_EQ(device.safeArea(), Rect(0, 80, 720, 1100));
    device.ClearSafeArea();
    EXPECT_EQ(device.safeArea(), Rect(0, 0, 1080, 1920));
}

TEST(Device, OpenUrlIsKeptLoggedAndHandedOn) {
    Log::SetEcho(false);
    Log::Clear();
    Device device;
    std::string handed;
    device.SetUrlHandler([&](const std::string& url) { handed = url; });
    device.OpenURL("market://details?id=x");
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"market://details?id=x"});
    EXPECT_EQ(handed, "market://details?id=x");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].text, "OpenURL market://details?id=x");
    Log::SetEcho(true);
}

TEST(Random, TheSameSeedGivesTheSameChoices) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float fa = a.Range(0.98f, 1.02f);
        EXPECT_EQ(fa, b.Range(0.98f, 1.02f));
        EXPECT_GE(fa, 0.98f);
        EXPECT_LE(fa, 1.02f);
        differs |= fa != c.Range(0.98f, 1.02f);
        // The integer range excludes its upper end, giving -3 to 3, while the float range may
        // reach it. An empty or reversed range returns the lower bound.
        int n = a.Range(-3, 4);
        EXPECT_EQ(n, b.Range(-3, 4));
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

}  // namespace
}  // namespace engine
