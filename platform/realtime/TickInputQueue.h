#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

#include "platform/realtime/NetworkBehaviour.h"

namespace Platform::Realtime {

namespace Detail {
// The tick the behaviour's runner is running (0 without a runner).
std::int32_t CurrentTickOf(const NetworkBehaviour& behaviour);
}  // namespace Detail

// Every tick's input, kept for logic that runs in the engine's fixed step. Ticks and fixed steps
// run at different rates (and a slow frame runs several ticks before its fixed steps), so logic
// that read "the current input" in its fixed step would miss some ticks' inputs and see others
// twice. A behaviour captures each tick's input in FixedUpdateNetwork and drains the queue in
// FixedUpdate: each input comes out once, in tick order.
//
// Bounded: when nothing drains it (a paused game runs no fixed steps) the oldest inputs give way,
// counted in Dropped().
template <class T>
class TickInputQueue {
public:
    static constexpr std::size_t DefaultCapacity = 64;

    struct Entry {
        std::int32_t tick = 0;
        T input{};
    };

    explicit TickInputQueue(std::size_t capacity = DefaultCapacity) : capacity_(capacity ? capacity : 1) {}

    // From FixedUpdateNetwork: queues this tick's input of the behaviour's input authority when
    // there is one. False when the tick has none.
    bool Capture(const NetworkBehaviour& behaviour) {
        T value{};
        if (!behaviour.GetInput(value)) return false;
        Push(Detail::CurrentTickOf(behaviour), std::move(value));
        return true;
    }

    void Push(std::int32_t tick, T input) {
        if (entries_.size() == capacity_) {
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(Entry{tick, std::move(input)});
    }

    // The oldest input not taken yet.
    bool TryDequeue(Entry& out) {
        if (entries_.empty()) return false;
        out = std::move(entries_.front());
        entries_.pop_front();
        return true;
    }

    // Calls `handle(entry)` for every queued input, oldest first; answers how many.
    template <class F>
    std::size_t Drain(F&& handle) {
        std::size_t count = 0;
        Entry entry;
        while (TryDequeue(entry)) {
            handle(static_cast<const Entry&>(entry));
            ++count;
        }
        return count;
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Capacity() const { return capacity_; }
    std::uint64_t Dropped() const { return dropped_; }
    void Clear() { entries_.clear(); }

private:
    std::size_t capacity_;
    std::deque<Entry> entries_;
    std::uint64_t dropped_ = 0;
};

}  // namespace Platform::Realtime
