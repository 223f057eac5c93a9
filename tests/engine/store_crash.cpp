// A process killed in the middle of many flushes must leave the old store or a
// new one on disk, never a torn one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kKeys = 200;

// Writes generation `g` into every key, so a store mixing two generations shows up.
void Fill(KeyValueStore& store, int g) {
    for (int k = 0; k < kKeys; ++k) {
        store.SetInt("key" + std::to_string(k), g);
        store.SetString("text" + std::to_string(k), std::string(512, static_cast<char>('a' + g % 26)));
    }
    store.SetInt("generation", g);
}

TEST(KeyValueStoreCrash, KillDuringFlushesLeavesAWholeStore) {
    const auto folder = std::filesystem::temp_directory_path() / ("nonogram-crash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "settings.store";
    Log::SetEcho(false);
    {
        KeyValueStore store(file);
        Fill(store, 0);
        ASSERT_TRUE(store.Save());
    }
    int lastSeen = 0;
    for (int round = 0; round < 6; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KeyValueStore store(file);
            for (int g = store.GetInt("generation") + 1;; ++g) {
                Fill(store, g);
                store.Save();
            }
        }
        // Let it flush a few times, at a different moment each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 11 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        Log::Clear();
        KeyValueStore store(file);
        EXPECT_TRUE(Log::Lines().empty()) << "round " << round << ": " << Log::Lines().front().text;
        const int g = store.GetInt("generation", -1);
        ASSERT_GE(g, lastSeen) << "round " << round;
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(store.GetInt("key" + std::to_string(k), -1), g) << "round " << round << " key " << k;
            ASSERT_EQ(store.GetString("text" + std::to_string(k)), std::string(512, static_cast<char>('a' + g % 26)));
        }
        lastSeen = g;
    }
    EXPECT_GT(lastSeen, 0) << "the child never finished a flush";
    // A half-written new file left by the kill does not stop the next save.
    KeyValueStore store(file);
    store.SetInt("after", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(file).GetInt("after"), 1);
    std::filesystem::remove_all(folder);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
