#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/realtime/NetworkReader.h"
#include "platform/realtime/NetworkWriter.h"

namespace Platform::Realtime {

// What a record of a packet carries.
enum class RecordKind : std::uint8_t {
    Hello = 1,           // client: wire version, session, connection token, authentication
    Welcome = 2,         // host: the client's player and verified user id, the host's tick
    Refused = 3,         // host: why the client may not join
    WelcomeDone = 4,     // host: the state of the session has been sent
    PlayerJoined = 5,
    PlayerLeft = 6,
    PlayerObject = 7,    // a player's player object (or none)
    Spawn = 8,           // a spawned object with its template, pose, input authority and state
    SceneObject = 9,     // the state authority's copy of a placed object, by registration number
    Despawn = 10,
    InputAuthority = 11,
    State = 12,          // the reliable properties that changed in a tick, an object at a time
    Rpc = 13,
    Input = 14,          // unreliable: a client's latest ticks of input, with its acknowledgement of the lane
    Ping = 15,           // unreliable: keeps a quiet connection alive
    Shutdown = 16,       // host: the session ends, with the host's reason
    Bye = 17,            // client: leaving
    Latest = 18,         // unreliable, host: the latest-value lane of a tick, with the host's input acknowledgement
    LaneAck = 19,        // unreliable, client without input: the newest lane tick it took
    // Kinds 30 to 39: tick timing.
    InputLead = 30,      // host, unreliable: how far ahead of its use the client's input arrives
};

struct WireRecord {
    RecordKind kind;
    std::span<const std::uint8_t> body;
};

// Packets: a 4-byte header (two magic bytes, the wire version, a zero flag byte), then records of a
// kind byte, a 2-byte length and that many bytes, at most MaxRecordsPerPacket of them. Every length
// is checked against what remains; a packet that breaks the format is dropped whole.
class WireProtocol {
public:
    static constexpr std::uint8_t Version = 2;
    static constexpr std::size_t HeaderSize = 4;
    static constexpr std::size_t RecordHeaderSize = 3;
    static constexpr std::size_t MaxRecordBody = 0xFFFF;
    // A packet is one record of the largest size, or records up to PacketQueue's limit.
    static constexpr std::size_t MaxPacketSize = HeaderSize + RecordHeaderSize + MaxRecordBody;
    // Bounds what one packet costs its receiver, record by record.
    static constexpr std::size_t MaxRecordsPerPacket = 1024;
    // What a connection may send before it is verified: its hello, in one packet.
    static constexpr std::size_t MaxHelloPacketSize = 4096;

    static void WriteHeader(NetworkWriter& w);
    // Throws MalformedMessageException for a packet of another format, version or framing.
    static std::vector<WireRecord> Parse(std::span<const std::uint8_t> packet);
    // The same into `records` (emptied first).
    static void Parse(std::span<const std::uint8_t> packet, std::vector<WireRecord>& records);
    static bool IsKnownKind(std::uint8_t kind);
    // Ticks travel as their low 16 bits: the full tick nearest `reference` with those bits.
    static std::uint32_t ExtendTick(std::uint16_t low, std::uint32_t reference);
};

// Collects the records bound for one connection and channel into packets of a bounded size.
class PacketQueue {
public:
    explicit PacketQueue(std::size_t packetLimit = 16 * 1024) : packetLimit_(packetLimit) {}

    // Throws std::length_error for a body over the record limit.
    void Add(RecordKind kind, std::span<const std::uint8_t> body);
    bool Empty() const { return used_ == 0; }
    std::vector<std::vector<std::uint8_t>> Take();
    // Hands each packet to `send`, oldest first, and empties the queue; its buffers stay for the
    // next packets, so a queue that sends every tick allocates nothing once warm.
    template <class Send>
    void Flush(Send&& send) {
        for (std::size_t i = 0; i < used_; ++i) send(std::span<const std::uint8_t>(packets_[i]));
        used_ = 0;
        recordsInLast_ = 0;
    }

private:
    std::size_t packetLimit_;
    std::size_t recordsInLast_ = 0;
    std::vector<std::vector<std::uint8_t>> packets_;  // the first `used_` are queued
    std::size_t used_ = 0;
};

}  // namespace Platform::Realtime
