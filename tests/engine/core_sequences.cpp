// Timed sequences through the real frame loop with a fixed frame time.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SequenceRunner.h"
#include "engine/Time.h"

namespace engine {
namespace {

// At this step a wait of s seconds takes s * 60 frames: 0.5 s is 30 and 0.1 s is 6.
constexpr float kFrame = 1.0f / 60.0f;

// Sequences belong to a component, and this one does nothing else, so what the tests see comes
// from the sequences alone.
class Host : public Component {};

class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // The name matters where a log line is checked: an error names the object its sequence ran on.
    Host* MakeHost(const std::string& name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }
    // A counter a sequence may write to until the engine destroys it, after the
    // test body has returned: the fixture keeps it, declared before the engine
    // so that it outlives the engine.
    int& Counter() { return counters_.emplace_back(0); }

private:
    // A deque, because adding at its end leaves references to earlier elements valid. A vector
    // could move its elements and break the references already handed out by Counter.
    std::deque<int> counters_;

protected:
    Engine engine;
};

TEST_F(Sequences, HalfASecondAtSixtyFramesPerSecondResumesOnTheThirtiethFrame) {
    Host* host = MakeHost();
    long long startFrame = -1, resumedFrame = -1;
    engine.Frame(kFrame);  // the sequence is started inside frame 1, like from an Update
    startFrame = Time::frameCount();
    // What the sequence needs is passed as parameters, not captured. Parameters are kept in the
    // coroutine's frame, while captures stay in the lambda object, a temporary that is gone by the
    // time the sequence resumes.
    host->StartCoroutine([](long long& resumed) -> Task {
        co_await WaitSeconds(0.5);
        resumed = Time::frameCount();
    }(resumedFrame));
    // Started at frame 1, the wait must still hold at frame 30 and end at frame 31.
    for (int i = 0; i < 29; ++i) engine.Frame(kFrame);
    EXPECT_EQ(resumedFrame, -1) << "not before the 30th frame";
    engine.Frame(kFrame);
    EXPECT_EQ(resumedFrame - startFrame, 30);
}

TEST_F(Sequences, WaitsResumeAtTheirStepsOfTheFrame) {
    Host* host = MakeHost();
    std::vector<std::string> log;
    bool flag = false;
    host->StartCoroutine([](std::vector<std::string>& out, bool& f) -> Task {
        out.push_back("started " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        out.push_back("next " + std::to_string(Time::frameCount()));
        co_await WaitEndOfFrame{};
        out.push_back("end " + std::to_string(Time::frameCount()));
        // The condition is asked again in later frames. It is still false in frames 2 and 3 and
        // turns true before frame 4, which gives "until 4".
        co_await WaitUntil([&f] { return f; });
        out.push_back("until " + std::to_string(Time::frameCount()));
    }(log, flag));
    EXPECT_EQ(log, (std::vector<std::string>{"started 0"})) << "runs at once up to its first wait";
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    flag = true;
    engine.Frame(kFrame);
    // "next 1" and "end 1" share a number: the end-of-frame wait is reached in the middle of frame
    // 1 and is served by the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"started 0", "next 1", "end 1", "until 4"}));
}

Task Child(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame{};
    out.push_back(2);
}

TEST_F(Sequences, AnAwaitedTaskRunsToItsEndBeforeTheParentGoesOn) {
    Host* host = MakeHost();
    std::vector<int> out;
    Coroutine c = host->StartCoroutine([](std::vector<int>& o) -> Task {
        o.push_back(0);
        // Awaiting starts the child at once and runs it to its first wait, hence {0, 1} before any
        // frame. When the child ends, the parent continues in the same frame, so nesting costs no
        // extra frame.
        co_await Child(o);
        o.push_back(3);
    }(out));
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    EXPECT_TRUE(c.IsRunning());
    engine.Frame(kFrame);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(c.IsRunning());
}

// Counts frames and tells, by its destructor, that its frame was freed.
struct Alive {
    explicit Alive(int& n) : count(n) { ++count; }
    ~Alive() { --count; }
    int& count;
};

// Counts the frames it was resumed in; starting it adds nothing. The loop has no end, so the guard
// is destroyed only when the coroutine's frame is freed from outside. A count of 0 thus means
// freed, or never begun.
Task Ticker(int& ticks, int& alive) {
    Alive guard(alive);
    for (;;) {
        co_await NextFrame{};
        ++ticks;
    }
}

TEST_F(Sequences, StopWhenTheOwnerIsDeactivatedOrDestroyed) {
    struct Case {
        const char* what;
        void (*end)(Host*);
    };
    // The ways a sequence ends from outside. The lambdas capture nothing, so they convert to plain
    // function pointers and get the host as an argument.
    const Case cases[] = {
        {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](Host* h) {
             GameObject* parent = GameObject::Create("parent");
             h->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         }},
        {"object destroyed", [](Host* h) { Object::Destroy(h->gameObject()); }},
        {"component destroyed", [](Host* h) { Object::Destroy(h); }},
        {"StopAllCoroutines", [](Host* h) { h->StopAllCoroutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host* host = MakeHost();
        // New counters for each case, kept by the fixture, so a sequence that outlasts the loop
        // has a valid place to write.
        int& ticks = Counter();
        int& alive = Counter();
        host->StartCoroutine(Ticker(ticks, alive));
        engine.Frame(kFrame);
        EXPECT_EQ(ticks, 1);
        c.end(host);
        engine.Frame(kFrame);
        engine.Frame(kFrame);
        // Destroy may take effect only at the end of the frame, so one more tick can follow it: 1
        // before and at most 1 after.
        EXPECT_LE(ticks, 2) << "at most the frame of a deferred destroy";
        EXPECT_EQ(alive, 0) << "the sequence's frame is freed";
    }
}

// The counterpart of the test above: a sequence depends on its object being active and its
// component existing, not on the component being enabled. It is still waiting when the test
// returns, and its guard then writes to a Counter.
TEST_F(Sequences, DisablingTheComponentKeepsItsSequencesRunning) {
    Host* host = MakeHost();
    int& ticks = Counter();
    int& alive = Counter();
    host->StartCoroutine(Ticker(ticks, alive));
    host->SetEnabled(false);
    engine.RunFrames(3, kFrame);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Sequences, StopCoroutineStopsOnlyThatOne) {
    Host* host = MakeHost();
    int& a = Counter();
    int& b = Counter();
    int& aliveA = Counter();
    int& aliveB = Counter();
    Coroutine first = host->StartCoroutine(Ticker(a, aliveA));
    host->StartCoroutine(Ticker(b, aliveB));
    engine.Frame(kFrame);
    // Both have ticked once by now. The handle picks the first one, and the other goes on to 3 on
    // the same host.
    host->StopCoroutine(first);
    engine.RunFrames(2, kFrame);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(aliveA, 0);
    EXPECT_FALSE(first.IsRunning());
}

TEST_F(Sequences, ASequenceThatDeactivatesItsOwnObjectEndsCleanly) {
    Host* host = MakeHost();
    int& after = Counter();
    int& alive = Counter();
    host->StartCoroutine([](Host* h, int& afterStop, int& live) -> Task {
        Alive guard(live);
        co_await NextFrame{};
        // Destroying a coroutine that is not suspended is undefined behaviour, so its frame cannot
        // be freed during this call. The body runs on to its next wait and is not resumed after
        // it.
        h->gameObject()->SetActive(false);  // stops this very sequence
        co_await NextFrame{};
        ++afterStop;
    }(host, after, alive));
    engine.RunFrames(3, kFrame);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(alive, 0);
}

TEST_F(Sequences, StartingOnAnInactiveObjectIsRefused) {
    Host* host = MakeHost("sleeper");
    host->gameObject()->SetActive(false);
    int& ticks = Counter();
    int& alive = Counter();
    // The refusal shows as an invalid handle and an error line. The body has not run even up to
    // its first wait, so the guard was not made.
    Coroutine c = host->StartCoroutine(Ticker(ticks, alive));
    EXPECT_FALSE(c.valid());
    EXPECT_EQ(alive, 0);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
}

TEST_F(Sequences, AnExceptionEndsTheSequenceWithAnErrorLine) {
    Host* host = MakeHost("thrower");
    bool parentSaw = false;
    host->StartCoroutine([](bool& saw) -> Task {
        try {
            co_await []() -> Task {
                // The wait moves the throw into a later frame, so the error comes up while the
                // runner resumes the sequence and not inside StartCoroutine.
                co_await NextFrame{};
                throw std::runtime_error("broken");
            }();
        } catch (const std::runtime_error&) {
            saw = true;
            // Passed on so that the error leaves the outermost sequence too. The runner catches it
            // there, logs its text with the host's name and drops the sequence.
            throw;
        }
    }(parentSaw));
    engine.Frame(kFrame);
    EXPECT_TRUE(parentSaw) << "a child's error reaches the awaiting parent";
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().text, "Sequence on thrower ended by an error: broken");
    EXPECT_EQ(engine.sequences().runningCount(), 0u);
}

TEST_F(Sequences, SequencesStartedDuringTheResumeStepWaitForTheNextFrame) {
    Host* host = MakeHost();
    std::vector<long long> frames;
    host->StartCoroutine([](Host* h, std::vector<long long>& out) -> Task {
        co_await NextFrame{};
        h->StartCoroutine([](std::vector<long long>& o) -> Task {
            // Even a wait of zero seconds gives up control. The inner sequence starts in frame 1
            // while the runner is resuming others, and it is not picked up in that same pass, so
            // it records 2.
            co_await WaitSeconds(0.0);
            o.push_back(Time::frameCount());
        }(out));
    }(host, frames));
    engine.RunFrames(3, kFrame);
    EXPECT_EQ(frames, (std::vector<long long>{2}));
}

TEST_F(Sequences, RepeatedShortWaitsAddUpWithoutDrift) {
    // 0.1 s at 1/60 s is 6 frames; ten of them are 60 frames.
    Host* host = MakeHost();
    int done = 0;
    host->StartCoroutine([](int& d) -> Task {
        // Neither 0.1 nor 1/60 is exact in binary, so a small error could cost a frame at every
        // wait. Ten waits of 7 frames would end at 70, which the run below still reaches, so such
        // drift would show as a wrong number.
        for (int i = 0; i < 10; ++i) co_await WaitSeconds(0.1);
        d = static_cast<int>(Time::frameCount());
    }(done));
    engine.RunFrames(70, kFrame);
    EXPECT_EQ(done, 60);
}

}  // namespace
}  // namespace engine
