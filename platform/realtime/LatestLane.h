#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/realtime/NetworkReader.h"
#include "platform/realtime/NetworkWriter.h"

namespace Platform::Realtime {

// The words of the objects on the latest-value lane at one tick, as one receiver holds them.
// Words are shared between frames while they do not change.
struct LaneFrame {
    using Words = std::shared_ptr<const std::vector<std::uint32_t>>;
    using Entry = std::pair<std::uint32_t, Words>;
    std::uint32_t tick = 0;
    std::vector<Entry> objects;  // by ascending object id

    // The words of an object, or null.
    const Words* Find(std::uint32_t id) const;
};

// What a lane record carried, once read.
struct LaneRecord {
    std::uint32_t tick = 0;
    std::optional<std::uint16_t> inputAck;
    // The objects the record named, with their words at its tick.
    std::vector<std::pair<std::uint32_t, LaneFrame::Words>> entries;
};

// One direction of the latest-value lane between the host and one client. The sender writes each
// tick's words against the frame the receiver last acknowledged (an object it does not hold goes
// whole, an unchanged one not at all); the receiver rebuilds the sender's frame from the one named
// as the base and acknowledges the newest it took. A record whose base the receiver no longer
// holds, or one older than the newest it took, is of no use and is dropped.
//
// Record: tick (low 16 bits), flags (1: a base, 2: an input acknowledgement), the base's age in
// ticks (1 to 255), the input acknowledgement (a tick's low 16 bits), then entries to the end:
//   (id << 1 | 1), word count (1 to 64), each word as a zigzag number    an object whole
//   (id << 1),     mask of changed words, each change as a zigzag number  against the base
class LatestLane {
public:
    static constexpr std::size_t MaxWords = 64;        // an object's words on the lane
    static constexpr std::size_t History = 64;         // frames a side keeps
    static constexpr std::size_t MaxObjects = 4096;    // objects a receiver's frame holds
    static constexpr std::uint32_t MaxBaseAge = 255;

    // Sender: writes `current` at `tick`, entries up to about `limit` bytes (objects beyond keep
    // their base words until a later tick), leaving out the objects of `skip` (ascending ids: the
    // receiver writes those itself). False when there is nothing to send; the frame is kept as a
    // base only when it is sent.
    bool Write(NetworkWriter& w, std::uint32_t tick, const LaneFrame& current, std::optional<std::uint16_t> inputAck,
               std::size_t limit, std::span<const std::uint32_t> skip = {});
    // Sender: the receiver holds the frame of `tick`; ticks it was never sent are ignored.
    void Acknowledge(std::uint32_t tick);
    std::optional<std::uint32_t> Acknowledged() const { return acked_; }

    // Receiver: reads a record; ticks are extended near `referenceTick` (this side's tick) until a
    // first record was taken. False when it is of no use (old, or its base is not held). Throws
    // MalformedMessageException for one that breaks the format, keeping nothing of it.
    bool Read(NetworkReader r, std::uint32_t referenceTick, LaneRecord& out);
    std::optional<std::uint32_t> Newest() const { return newest_; }
    // The newest frame's words of an object, or none.
    LaneFrame::Words Held(std::uint32_t id) const;
    // Receiver: the object is gone. Entries for it that were on their way when it went are skipped
    // (object ids are not used again).
    void Forget(std::uint32_t id);

private:
    const LaneFrame* Find(std::uint32_t tick) const;
    // A frame to fill, its storage taken from one that was dropped (a frame each tick, no new one).
    LaneFrame TakeSpare();
    void Keep(LaneFrame frame);
    void DropOldest();

    const LaneFrame& At(std::size_t i) const { return ring_[(first_ + i) % History]; }

    // Ascending ticks, the oldest at `first_`: a ring of at most History frames.
    std::vector<LaneFrame> ring_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::vector<LaneFrame::Entry> spare_;
    // Receiver: word blocks of dropped frames that nothing else holds, for the next records' words
    // (it made each of them, so it may fill them again).
    std::vector<std::shared_ptr<std::vector<std::uint32_t>>> wordPool_;
    void Recycle(LaneFrame::Words& words);
    std::vector<std::uint32_t> named_;  // scratch of Read: the ids a record named
    std::optional<std::uint32_t> acked_;
    std::optional<std::uint32_t> newest_;
    std::set<std::uint32_t> forgotten_;  // the latest MaxObjects gone
};

}  // namespace Platform::Realtime
