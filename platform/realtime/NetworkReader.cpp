/*
 * Decodes little-endian integers, variable-length numbers, byte runs and zero padding from a span
 * it does not own. The fixed-size reads and ReadBytes ask Need before they move the position, so a
 * short buffer throws and leaves the position where it was. Returned spans point into the caller's
 * buffer, which must outlive them.
 */
#include "platform/realtime/NetworkReader.h"

namespace Platform::Realtime {

void NetworkReader::Need(std::size_t count) const {
    if (count > Remaining()) {
        throw MalformedMessageException("needs " + std::to_string(count) + " bytes, " + std::to_string(Remaining()) +
                                        " remain");
    }
}

std::uint8_t NetworkReader::ReadU8() {
    Need(1);
    return bytes_[position_++];
}

std::uint16_t NetworkReader::ReadU16() {
    Need(2);
    std::uint16_t v = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
    position_ += 2;
    return v;
}

std::uint32_t NetworkReader::ReadU32() {
    Need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[position_ + i]) << (8 * i);
    position_ += 4;
    return v;
}

std::uint64_t NetworkReader::ReadU64() {
    Need(8);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
    position_ += 8;
    return v;
}

std::uint64_t NetworkReader::ReadVarU64() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        auto byte = ReadU8();
        // Nine bytes carry 63 bits, so the tenth may add one bit: 0 or 1, with no continuation
        // bit.
        if (shift == 63 && byte > 1) throw MalformedMessageException("a number overflows 64 bits");
        v |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return v;
    }
    throw MalformedMessageException("a number runs past 10 bytes");
}

std::int32_t NetworkReader::ReadVarI32() {
    auto raw = ReadVarU64();
    if (raw > 0xFFFFFFFFull) throw MalformedMessageException("a number overflows 32 bits");
    auto u = static_cast<std::uint32_t>(raw);
    // Undoes zigzag coding, which keeps small negative numbers short: 3 becomes 1 ^ 0xFFFFFFFF,
    // which is -2, and 4 becomes 2.
    return static_cast<std::int32_t>((u >> 1) ^ (~(u & 1) + 1));
}

std::span<const std::uint8_t> NetworkReader::ReadBytes(std::size_t count) {
    Need(count);
    auto out = bytes_.subspan(position_, count);
    position_ += count;
    return out;
}

void NetworkReader::SkipPadding(std::size_t alignment) {
    while (position_ % alignment != 0) {
        if (ReadU8() != 0) throw MalformedMessageException("padding is not zero");
    }
}

std::size_t NetworkReader::CheckCount(std::size_t count, std::size_t minEntryBytes) const {
    // Dividing what remains, instead of multiplying the count, cannot overflow.
    if (minEntryBytes > 0 && count > Remaining() / minEntryBytes) {
        throw MalformedMessageException("a count of " + std::to_string(count) + " cannot fit");
    }
    return count;
}

}  // namespace Platform::Realtime
