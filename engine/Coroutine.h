#pragma once
// A handle to a running timed sequence, returned by Component::StartCoroutine.
// Holding it keeps nothing alive; it only names the sequence.

#include <cstdint>

namespace engine {

class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    [[nodiscard]] std::uint64_t id() const { return id_; }
    // False for the empty handle (a refused start).
    [[nodiscard]] bool valid() const { return id_ != 0; }
    // True while the sequence has neither finished nor been stopped.
    [[nodiscard]] bool IsRunning() const;
    bool operator==(const Coroutine&) const = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
