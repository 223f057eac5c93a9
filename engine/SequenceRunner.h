#pragma once
// Runs the timed sequences: each is a root Task owned by a component, waiting on
// one of the wait kinds of Task.h. The engine resumes them at two points of the
// frame (see Engine.h).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Task.h"

namespace engine {

class Component;

class SequenceRunner {
public:
    enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Until };

    SequenceRunner() = default;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;
    ~SequenceRunner();

    // Runs the task up to its first wait.
    Coroutine Start(Component* owner, Task task);
    // Stops at once, or as soon as it returns if it is running right now.
    void Stop(Coroutine sequence);
    void StopAllOf(const Component* owner);
    // Frees every sequence (engine teardown).
    void Clear();
    [[nodiscard]] bool IsRunning(Coroutine sequence) const;
    [[nodiscard]] std::size_t runningCount() const;
    // True while a sequence is being run (its frame is on the stack).
    [[nodiscard]] bool busy() const { return depth_ > 0; }

    // Frame steps.
    void ResumeFrameWaits(long long frame, double time);
    void ResumeEndOfFrame();

    // Called by the awaiters: records the wait of the running sequence. False
    // when no sequence is running (the awaiter then does not suspend).
    static bool SetWait(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                        std::function<bool()> predicate);

private:
    struct Sequence {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        Task root;
        std::coroutine_handle<> leaf;
        WaitKind wait = WaitKind::None;
        long long waitFrame = 0;
        double resumeAt = 0.0;
        std::function<bool()> predicate;
        bool stopped = false;
        bool running = false;
        bool eligibleEndOfFrame = false;
    };
    void Resume(Sequence& s);
    void Finish(Sequence& s);
    void Compact();

    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;  // resumptions on the stack; frees wait until it is zero
    static Sequence* running_;
    static long long frame_;
    static double time_;
};

}  // namespace engine
