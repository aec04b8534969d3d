/*
 * Sends words as differences from a value both sides hold. Write and Read walk the words in the
 * same order and no length is sent, so Read depends on being given the same `previous` that Write
 * used.
 */
#include "platform/realtime/WordDelta.h"

#include <stdexcept>

namespace Platform::Realtime {
namespace {

std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t i) {
    return static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[i + 2]) << 16 | static_cast<std::uint32_t>(bytes[i + 3]) << 24;
}

}  // namespace

void WordDelta::Write(NetworkWriter& w, std::span<const std::uint8_t> previous, std::span<const std::uint8_t> next) {
    if (previous.size() != next.size() || next.size() % 4 != 0) throw std::logic_error("word deltas need equal words");
    for (std::size_t i = 0; i < next.size(); i += 4) {
        // Unsigned subtraction wraps, so from 5 to 3 gives 0xFFFFFFFE, sent as -2; Read's unsigned
        // addition wraps back to 3.
        w.WriteVarI32(static_cast<std::int32_t>(Word(next, i) - Word(previous, i)));
    }
}

std::vector<std::uint8_t> WordDelta::Read(NetworkReader& r, std::span<const std::uint8_t> previous) {
    std::vector<std::uint8_t> next;
    Read(r, previous, next);
    return next;
}

void WordDelta::Read(NetworkReader& r, std::span<const std::uint8_t> previous, std::vector<std::uint8_t>& next) {
    next.resize(previous.size());
    // Adding 3 to i, where size - 3 would wrap for an empty value.
    for (std::size_t i = 0; i + 3 < previous.size(); i += 4) {
        std::uint32_t word = Word(previous, i) + static_cast<std::uint32_t>(r.ReadVarI32());
        for (int b = 0; b < 4; ++b) next[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
}

}  // namespace Platform::Realtime
