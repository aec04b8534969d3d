/*
 * Keeps waiting inputs in ascending tick order, so Add finds the place by binary search and
 * TakeNext takes from the front.
 */
#include "platform/realtime/InputBuffer.h"

#include <algorithm>

namespace Platform::Realtime {

void InputBuffer::Add(std::uint32_t tick, std::span<const std::uint8_t> bytes) {
    if (lastTaken_ && tick <= *lastTaken_) return;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), tick,
                               [](const Entry& e, std::uint32_t t) { return e.tick < t; });
    if (it != entries_.end() && it->tick == tick) return;
    entries_.insert(it, Entry{tick, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
    while (entries_.size() > Capacity) {
        // A dropped tick counts as taken, so a resend cannot bring it back: after ticks 1 to 21
        // are added, Add(1) is ignored.
        lastTaken_ = entries_.front().tick;
        entries_.pop_front();
    }
}

std::optional<std::vector<std::uint8_t>> InputBuffer::TakeNext() {
    if (entries_.empty()) return std::nullopt;
    auto entry = std::move(entries_.front());
    entries_.pop_front();
    lastTaken_ = entry.tick;
    return std::move(entry.bytes);
}

}  // namespace Platform::Realtime
