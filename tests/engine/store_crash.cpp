// A process killed in the middle of many flushes must leave the old store or a
// new one on disk, never a torn one.
#include <poll.h>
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
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            KeyValueStore store(file);
            for (int g = store.GetInt("generation") + 1;; ++g) {
                Fill(store, g);
                store.Save();
                // Tell the parent a flush is done; it then kills at some moment of a later one.
                if (::write(pipeFds[1], &g, sizeof g) != static_cast<ssize_t>(sizeof g)) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        pollfd ready{pipeFds[0], POLLIN, 0};
        int flushed = 0;
        ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "the child never finished a flush";
        ASSERT_EQ(::read(pipeFds[0], &flushed, sizeof flushed), static_cast<ssize_t>(sizeof flushed));
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        Log::Clear();
        const bool cutShort = std::filesystem::exists(folder / "settings.store.new");
        KeyValueStore store(file);
        // At most the note that the temporary file of the flush cut short is gone.
        EXPECT_EQ(Log::Lines().size(), cutShort ? 1u : 0u) << "round " << round << ": " << Log::Lines().front().text;
        EXPECT_FALSE(std::filesystem::exists(folder / "settings.store.new")) << "round " << round;
        const int g = store.GetInt("generation", -1);
        ASSERT_GE(g, lastSeen) << "round " << round;
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(store.GetInt("key" + std::to_string(k), -1), g) << "round " << round << " key " << k;
            ASSERT_EQ(store.GetString("text" + std::to_string(k)), std::string(512, static_cast<char>('a' + g % 26)));
        }
        ASSERT_GE(g, flushed) << "round " << round << ": a finished flush was lost";
        lastSeen = g;
    }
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
