#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace Platform::Realtime {

// The state authority's queue of one client's inputs, by the client's tick. Each host tick takes the
// oldest input that has arrived; under latency the queue holds what is in flight's worth of ticks,
// and when it grows past its capacity (the client ran ahead) the oldest are dropped, so an input is
// never used later than Capacity ticks after the next one arrived.
class InputBuffer {
public:
    static constexpr std::size_t Capacity = 8;

    // Ticks at or before the last taken one, and ticks already queued, are ignored (a client sends
    // each input more than once against loss).
    void Add(std::uint32_t tick, std::span<const std::uint8_t> bytes);
    std::optional<std::vector<std::uint8_t>> TakeNext();
    std::size_t Buffered() const { return entries_.size(); }

private:
    struct Entry {
        std::uint32_t tick;
        std::vector<std::uint8_t> bytes;
    };
    std::deque<Entry> entries_;  // ascending ticks
    std::optional<std::uint32_t> lastTaken_;
};

}  // namespace Platform::Realtime
