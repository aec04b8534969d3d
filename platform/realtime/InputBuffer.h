#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace Platform::Realtime {

// The state authority's queue of one client's inputs, by the client's tick. Each host tick takes the
// oldest input that has arrived; the client paces its ticks so that one or two wait here after each
// take. The queue holds the ticks of the engine's longest frame (a client at a low frame rate sends
// a frame's inputs at once); beyond that (a client far ahead) the oldest are dropped.
class InputBuffer {
public:
    static constexpr std::size_t Capacity = 20;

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
