/*
 * Packs a client's last few ticks of input into one record and unpacks it again. Both directions
 * walk the copies oldest first, each copy serving as the reference for the next, and the first one
 * leans on a base that the reader must hold too. Only the newest tick is written; the others
 * follow by counting back. A malformed record throws, while a base that is not held makes Read
 * answer false.
 */
#include "platform/realtime/InputCodec.h"

#include <cstring>
#include <string>

#include "platform/realtime/WireProtocol.h"

namespace Platform::Realtime {
namespace {

constexpr std::uint8_t kHasLaneAck = 1;
constexpr std::uint8_t kHasBase = 2;

// Copied with memcpy because the bytes may lie at any alignment. The word is in the machine's own
// byte order.
std::uint32_t WordAt(std::span<const std::uint8_t> bytes, std::size_t word) {
    std::uint32_t v;
    std::memcpy(&v, bytes.data() + 4 * word, 4);
    return v;
}

// With no base `previous` is empty, so the first copy fails this test and goes whole; so does an
// empty input.
bool CanChange(std::span<const std::uint8_t> previous, std::size_t length) {
    return length > 0 && length % 4 == 0 && previous.size() == length;
}

// The change from `previous` when it is smaller than the bytes, else the bytes.
void WriteCopy(NetworkWriter& w, std::span<const std::uint8_t> previous, std::span<const std::uint8_t> next) {
    if (CanChange(previous, next.size())) {
        std::size_t words = next.size() / 4;
        NetworkWriter change;
        std::vector<std::uint8_t> mask((words + 7) / 8, 0);
        for (std::size_t i = 0; i < words; ++i) {
            auto a = WordAt(previous, i), b = WordAt(next, i);
            if (a == b) continue;
            mask[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
            // The unsigned difference wraps: from 0 to 0xFFFFFFFF it is -1, a short number, and
            // the reader's addition wraps back.
            change.WriteVarI32(static_cast<std::int32_t>(b - a));
        }
        // Eight words with one raised by 1 need a mask byte and a change byte, 2 against 32. A tie
        // goes whole.
        if (mask.size() + change.Size() < next.size()) {
            w.WriteVarU64(std::uint64_t{next.size()} << 1 | 1);
            w.WriteBytes(mask);
            w.WriteBytes(change.Bytes());
            return;
        }
    }
    w.WriteVarU64(std::uint64_t{next.size()} << 1);
    w.WriteBytes(next);
}

std::vector<std::uint8_t> ReadCopy(NetworkReader& r, std::span<const std::uint8_t> previous, std::size_t maxBytes) {
    auto head = r.ReadVarU64();
    auto length = head >> 1;
    // Checked before the length is narrowed or used to read bytes.
    if (length > maxBytes) throw MalformedMessageException("an input over its limit");
    if ((head & 1) == 0) {
        auto bytes = r.ReadBytes(static_cast<std::size_t>(length));
        return {bytes.begin(), bytes.end()};
    }
    if (!CanChange(previous, static_cast<std::size_t>(length)))
        throw MalformedMessageException("an input change of another size than the one before");
    std::size_t words = static_cast<std::size_t>(length) / 4;
    auto mask = r.ReadBytes((words + 7) / 8);
    // Ten words take a mask of 2 bytes, of which the upper six bits of the second must be zero.
    if (words % 8 && (mask.back() >> (words % 8)) != 0) throw MalformedMessageException("an input mask beyond its words");
    std::vector<std::uint8_t> next(previous.begin(), previous.end());
    for (std::size_t i = 0; i < words; ++i) {
        if ((mask[i / 8] & (1u << (i % 8))) == 0) continue;
        std::uint32_t word = WordAt(previous, i) + static_cast<std::uint32_t>(r.ReadVarI32());
        std::memcpy(next.data() + 4 * i, &word, 4);
    }
    return next;
}

}  // namespace

void InputCodec::Write(NetworkWriter& w, std::optional<std::uint16_t> laneAck, std::optional<Base> base,
                       std::span<const InputCopy> copies) {
    if (copies.empty() || copies.size() > MaxCopies) throw std::logic_error("an input record takes 1 to 3 copies");
    std::uint32_t oldest = copies.front().tick;
    // The age must fit a byte and be at least 1: for an oldest copy of tick 300, bases of ticks 45
    // to 299 serve. Another base is dropped before the flags are written, and the copy goes whole.
    if (base && (base->tick >= oldest || oldest - base->tick > MaxBaseAge)) base.reset();
    w.WriteU8(static_cast<std::uint8_t>((laneAck ? kHasLaneAck : 0) | (base ? kHasBase : 0)));
    if (laneAck) w.WriteU16(*laneAck);
    w.WriteU16(static_cast<std::uint16_t>(copies.back().tick));
    w.WriteU8(static_cast<std::uint8_t>(copies.size()));
    if (base) w.WriteU8(static_cast<std::uint8_t>(oldest - base->tick));
    std::span<const std::uint8_t> previous = base ? base->bytes : std::span<const std::uint8_t>();
    for (const auto& copy : copies) {
        WriteCopy(w, previous, copy.bytes);
        previous = copy.bytes;
    }
}

bool InputCodec::Read(NetworkReader r, std::uint32_t referenceTick, std::size_t maxBytes,
                      const std::function<const std::vector<std::uint8_t>*(std::uint32_t)>& findBase, Decoded& out) {
    out = Decoded{};
    out.copies.reserve(MaxCopies);
    auto flags = r.ReadU8();
    if (flags & ~(kHasLaneAck | kHasBase)) throw MalformedMessageException("unknown input flags");
    if (flags & kHasLaneAck) out.laneAck = r.ReadU16();
    auto newest = WireProtocol::ExtendTick(r.ReadU16(), referenceTick);
    auto count = r.ReadU8();
    if (count == 0 || count > MaxCopies) throw MalformedMessageException("an input record of " + std::to_string(count));
    // A newest tick of 100 with 3 copies gives 98, 99 and 100.
    std::uint32_t oldest = newest - (count - 1u);
    std::span<const std::uint8_t> previous;
    if (flags & kHasBase) {
        auto age = r.ReadU8();
        if (age == 0) throw MalformedMessageException("an input base of the oldest copy's own tick");
        const auto* base = findBase(oldest - age);
        // The lane acknowledgement was read before this, so it is already in `out`.
        if (!base) return false;
        previous = *base;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        InputCopy copy;
        copy.tick = oldest + i;
        copy.bytes = ReadCopy(r, previous, maxBytes);
        out.copies.push_back(std::move(copy));
        // Taken from the stored copy, since the bytes of `copy` have just been moved away.
        previous = out.copies.back().bytes;
    }
    if (!r.AtEnd()) throw MalformedMessageException("an input record carries bytes after its copies");
    return true;
}

}  // namespace Platform::Realtime
