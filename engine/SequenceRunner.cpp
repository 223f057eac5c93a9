/*
 * Drives coroutines from a list of sequences, resuming each one when its recorded wait is over.
 * Resume publishes the sequence in running_, the coroutine runs until an awaiter calls SetWait,
 * and the frame steps later test that wait and resume the stored leaf. Stopping only sets a flag;
 * Compact destroys the coroutine frames once depth_ is back to zero. The running sequence and the
 * clock are static, so all runners share them.
 */
#include "engine/SequenceRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"

namespace engine {

SequenceRunner::Sequence* SequenceRunner::running_ = nullptr;
long long SequenceRunner::frame_ = 0;
double SequenceRunner::time_ = 0.0;

SequenceRunner::~SequenceRunner() { Clear(); }

Coroutine SequenceRunner::Start(Component* owner, Task task) {
    if (!task.valid()) return {};
    auto seq = std::make_unique<Sequence>();
    seq->id = ++lastId_;
    seq->owner = owner;
    // The root is its own leaf at first; a Task suspends before its body, so the first resume
    // starts it from the top.
    seq->leaf = task.handle();
    seq->root = std::move(task);
    Sequence& s = *seq;
    sequences_.push_back(std::move(seq));
    // The clock must be current before the first resume, because SetWait measures waits from
    // frame_ and time_.
    if (Engine::HasCurrent()) {
        frame_ = Engine::Current().frameCount();
        time_ = Engine::Current().time();
    }
    Resume(s);
    // Taken before Compact, which frees s if the task has already ended.
    Coroutine handle(s.id);
    Compact();
    return handle;
}

void SequenceRunner::Resume(Sequence& s) {
    if (s.stopped) return;
    // A running sequence may start another, so the outer one is put back afterwards for its own
    // next wait.
    Sequence* outer = running_;
    running_ = &s;
    s.running = true;
    s.wait = WaitKind::None;
    ++depth_;
    s.leaf.resume();
    --depth_;
    s.running = false;
    running_ = outer;
    // The root is tested, not the leaf: a finished inner Task hands control to its awaiting parent
    // within the same resume.
    if (s.root.done()) Finish(s);
}

void SequenceRunner::Finish(Sequence& s) {
    if (s.stopped) return;
    s.stopped = true;
    auto handle = s.root.handle();
    if (handle && handle.promise().error) {
        std::string what = "unknown error";
        try {
            // Rethrowing is the way to read the message out of an exception_ptr; errors of awaited
            // Tasks reach the root through await_resume.
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::string owner = s.owner != nullptr ? s.owner->name() : std::string("?");
        Log::Error("Sequence on " + owner + " ended by an error: " + what);
    }
}

bool SequenceRunner::SetWait(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                             std::function<bool()> predicate) {
    Sequence* s = running_;
    if (s == nullptr) return false;
    // The leaf is the innermost suspended coroutine, which may be a Task awaited several levels
    // below the root.
    s->leaf = leaf;
    s->wait = kind;
    s->waitFrame = frame_;
    s->resumeAt = time_ + seconds;
    s->predicate = std::move(predicate);
    return true;
}

void SequenceRunner::Stop(Coroutine sequence) {
    for (auto& s : sequences_) {
        if (s->id == sequence.id()) s->stopped = true;
    }
    Compact();
}

void SequenceRunner::StopAllOf(const Component* owner) {
    bool any = false;
    for (auto& s : sequences_) {
        if (s->owner == owner && !s->stopped) {
            s->stopped = true;
            any = true;
        }
    }
    if (any) Compact();
}

void SequenceRunner::Clear() {
    for (auto& s : sequences_) s->stopped = true;
    // Destroying a frame runs its locals' destructors; they may not start new sequences.
    auto doomed = std::move(sequences_);
    sequences_.clear();
    doomed.clear();
}

bool SequenceRunner::IsRunning(Coroutine sequence) const {
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [&](const auto& s) { return s->id == sequence.id() && !s->stopped; });
}

std::size_t SequenceRunner::runningCount() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                                  [](const auto& s) { return !s->stopped; }));
}

void SequenceRunner::ResumeFrameWaits(long long frame, double time) {
    frame_ = frame;
    time_ = time;
    const std::size_t count = sequences_.size();  // ones started in this step wait for the next
    ++depth_;  // keep the list stable while we walk it
    // New sequences may be appended during the walk and reallocate the vector, but s stays valid
    // because each Sequence is held by its own pointer.
    for (std::size_t i = 0; i < count; ++i) {
        Sequence& s = *sequences_[i];
        // A wait recorded in frame 10 is passed over in frame 10 and first tested in frame 11, so
        // even WaitSeconds{0} takes one frame.
        if (s.stopped || s.running || s.waitFrame >= frame) continue;
        bool ready = false;
        switch (s.wait) {
            case WaitKind::NextFrame: ready = true; break;
            // The tolerance keeps rounding in the summed time from delaying the resume by a frame.
            case WaitKind::Seconds: ready = time + Mathf::TimeEpsilon >= s.resumeAt; break;
            case WaitKind::Until: ready = !s.predicate || s.predicate(); break;
            case WaitKind::EndOfFrame:
            case WaitKind::None: break;
        }
        // The predicate may itself have stopped this sequence, so the flag is read again.
        if (ready && !s.stopped) Resume(s);
    }
    --depth_;
    Compact();
}

void SequenceRunner::ResumeEndOfFrame() {
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence& s = *sequences_[i];
        // Marking first fixes who takes part: only sequences already waiting when the step begins
        // are resumed by the second pass.
        s.eligibleEndOfFrame = !s.stopped && s.wait == WaitKind::EndOfFrame;
    }
    ++depth_;
    for (std::size_t i = 0; i < count; ++i) {
        Sequence& s = *sequences_[i];
        if (s.eligibleEndOfFrame && !s.stopped && !s.running) {
            s.eligibleEndOfFrame = false;
            Resume(s);
        }
    }
    --depth_;
    Compact();
}

void SequenceRunner::Compact() {
    // Destroying a coroutine that is still executing is undefined behaviour, so the outermost
    // caller does the freeing.
    if (depth_ > 0) return;  // a sequence is on the stack; free frames later
    // A stable partition keeps the survivors in start order, which is the order the frame steps
    // resume them in.
    auto firstDead = std::stable_partition(sequences_.begin(), sequences_.end(),
                                           [](const auto& s) { return !s->stopped || s->running; });
    if (firstDead == sequences_.end()) return;
    std::vector<std::unique_ptr<Sequence>> doomed;
    for (auto it = firstDead; it != sequences_.end(); ++it) doomed.push_back(std::move(*it));
    sequences_.erase(firstDead, sequences_.end());
    doomed.clear();  // frame destructors may start or stop sequences: the list is consistent now
}

}  // namespace engine
