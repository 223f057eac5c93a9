#pragma once
// A list of subscribers called in subscription order. Subscribing or
// unsubscribing during a dispatch is safe: a listener added during a dispatch is
// first called by the next one; a listener removed during a dispatch is not
// called again, even later in the same dispatch. An event without subscribers
// does nothing when raised.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct EventHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool valid() const { return id != 0; }
    bool operator==(const EventHandle&) const = default;
};

// Unsubscribes when it goes away (or on Disconnect); harmless after its event is gone.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}  // NOLINT
    ScopedConnection(ScopedConnection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::exchange(o.disconnect_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }
    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, {})();
    }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandle Subscribe(Handler handler) {
        EventHandle h{++state_->lastId};
        state_->entries.push_back({h.id, std::move(handler), true});
        ++state_->live;
        return h;
    }
    // The returned connection unsubscribes when destroyed.
    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        EventHandle h = Subscribe(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return ScopedConnection([weak, h] {
            if (auto s = weak.lock()) Remove(*s, h);
        });
    }
    // Unknown or already removed handles are ignored.
    void Unsubscribe(EventHandle handle) { Remove(*state_, handle); }
    void Clear() {
        for (auto& e : state_->entries) e.alive = false;
        state_->live = 0;
        state_->dirty = true;
        Compact(*state_);
    }
    [[nodiscard]] bool HasListeners() const { return state_->live > 0; }
    [[nodiscard]] std::size_t Count() const { return state_->live; }

    void Invoke(Args... args) {
        if (state_->live == 0) return;
        std::shared_ptr<State> keep = state_;  // a listener may destroy the owner of the event
        State& s = *keep;
        ++s.dispatching;
        const std::size_t count = s.entries.size();  // later additions wait for the next dispatch
        for (std::size_t i = 0; i < count; ++i) {
            if (!s.entries[i].alive) continue;
            // deque: references stay valid while listeners add entries at the back
            s.entries[i].handler(args...);
        }
        --s.dispatching;
        Compact(s);
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct State {
        std::deque<Entry> entries;
        std::uint64_t lastId = 0;
        std::size_t live = 0;
        int dispatching = 0;
        bool dirty = false;
    };
    static void Remove(State& s, EventHandle h) {
        for (auto& e : s.entries) {
            if (e.id == h.id && e.alive) {
                e.alive = false;
                --s.live;
                s.dirty = true;
                break;
            }
        }
        Compact(s);
    }
    static void Compact(State& s) {
        if (s.dispatching > 0 || !s.dirty) return;
        std::deque<Entry> kept;
        for (auto& e : s.entries) {
            if (e.alive) kept.push_back(std::move(e));
        }
        s.entries.swap(kept);
        s.dirty = false;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
