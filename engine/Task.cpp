/*
 * Connects the awaitable wait kinds to the scheduler: each hands its coroutine handle and
 * condition to SequenceRunner::SetWait. The result is returned as it is, because false from
 * await_suspend makes the coroutine carry on at once.
 */
#include "engine/Task.h"

#include "engine/SequenceRunner.h"

namespace engine {

bool NextFrame::await_suspend(std::coroutine_handle<> h) const {
    return SequenceRunner::SetWait(h, SequenceRunner::WaitKind::NextFrame, 0.0, {});
}

bool WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    return SequenceRunner::SetWait(h, SequenceRunner::WaitKind::Seconds, seconds, {});
}

bool WaitEndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    return SequenceRunner::SetWait(h, SequenceRunner::WaitKind::EndOfFrame, 0.0, {});
}

bool WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    return SequenceRunner::SetWait(h, SequenceRunner::WaitKind::Until, 0.0, predicate);
}

}  // namespace engine
