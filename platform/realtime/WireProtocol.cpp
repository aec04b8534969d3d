/*
 * Frames records into packets and splits them again. PacketQueue::Add appends each record to the
 * last open packet, or starts another, until Take or Flush empties the queue; Parse checks a
 * received packet's header and then walks its records to the end. Both sides must agree on the
 * magic bytes, the version, the record header and the record limit.
 */
#include "platform/realtime/WireProtocol.h"

#include <stdexcept>

namespace Platform::Realtime {
namespace {

constexpr std::uint8_t kMagic0 = 'O';
constexpr std::uint8_t kMagic1 = 'R';

}  // namespace

void WireProtocol::WriteHeader(NetworkWriter& w) {
    w.WriteU8(kMagic0);
    w.WriteU8(kMagic1);
    w.WriteU8(Version);
    w.WriteU8(0);
}

bool WireProtocol::IsKnownKind(std::uint8_t kind) {
    // Kinds 20 to 29 fall in a gap and are refused; a kind added outside 1 to 19 needs its own
    // test here.
    return (kind >= static_cast<std::uint8_t>(RecordKind::Hello) && kind <= static_cast<std::uint8_t>(RecordKind::LaneAck)) ||
           kind == static_cast<std::uint8_t>(RecordKind::InputLead);
}

std::uint32_t WireProtocol::ExtendTick(std::uint16_t low, std::uint32_t reference) {
    // The 16-bit difference read as signed picks the nearer side: low 0xFFFE with reference 65540
    // (low bits 4) gives -6, so tick 65534.
    auto difference = static_cast<std::int16_t>(static_cast<std::uint16_t>(low - static_cast<std::uint16_t>(reference)));
    return reference + static_cast<std::uint32_t>(static_cast<std::int32_t>(difference));
}

std::vector<WireRecord> WireProtocol::Parse(std::span<const std::uint8_t> packet) {
    std::vector<WireRecord> records;
    Parse(packet, records);
    return records;
}

// The records view the packet's bytes, which must outlive them. After a throw, `records` still
// holds those read before the malformed one, so the caller must discard them.
void WireProtocol::Parse(std::span<const std::uint8_t> packet, std::vector<WireRecord>& records) {
    records.clear();
    NetworkReader r(packet);
    if (r.ReadU8() != kMagic0 || r.ReadU8() != kMagic1) throw MalformedMessageException("not a realtime packet");
    if (r.ReadU8() != Version) throw MalformedMessageException("another wire version");
    if (r.ReadU8() != 0) throw MalformedMessageException("unknown packet flags");
    while (!r.AtEnd()) {
        auto kind = r.ReadU8();
        if (!IsKnownKind(kind)) throw MalformedMessageException("unknown record kind " + std::to_string(kind));
        auto length = r.ReadU16();
        if (records.size() == MaxRecordsPerPacket) throw MalformedMessageException("too many records in one packet");
        records.push_back(WireRecord{static_cast<RecordKind>(kind), r.ReadBytes(length)});
    }
}

void PacketQueue::Add(RecordKind kind, std::span<const std::uint8_t> body) {
    if (body.size() > WireProtocol::MaxRecordBody) throw std::length_error("a realtime record is limited to 65535 bytes");
    std::size_t need = WireProtocol::RecordHeaderSize + body.size();
    // A fresh packet is not measured against the limit, so a record larger than packetLimit_
    // travels in a packet of its own.
    if (used_ == 0 || packets_[used_ - 1].size() + need > packetLimit_ ||
        recordsInLast_ == WireProtocol::MaxRecordsPerPacket) {
        if (used_ == packets_.size()) packets_.emplace_back();
        auto& fresh = packets_[used_++];
        fresh.assign({kMagic0, kMagic1, WireProtocol::Version, 0});
        recordsInLast_ = 0;
    }
    ++recordsInLast_;
    auto& packet = packets_[used_ - 1];
    packet.push_back(static_cast<std::uint8_t>(kind));
    // Low byte first: 300 is stored as 0x2C, 0x01.
    packet.push_back(static_cast<std::uint8_t>(body.size()));
    packet.push_back(static_cast<std::uint8_t>(body.size() >> 8));
    packet.insert(packet.end(), body.begin(), body.end());
}

std::vector<std::vector<std::uint8_t>> PacketQueue::Take() {
    // Copies instead of moving, so the buffers stay with the queue for reuse.
    std::vector<std::vector<std::uint8_t>> out(packets_.begin(), packets_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ = 0;
    recordsInLast_ = 0;
    return out;
}

}  // namespace Platform::Realtime
