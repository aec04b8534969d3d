#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/realtime/NetworkReader.h"
#include "platform/realtime/NetworkWriter.h"

namespace Platform::Realtime {

// A value of whole 4-byte words sent as the change from the value the other side already holds:
// each word's difference (modulo 2^32) as a zigzag variable-length number, so an unchanged word
// takes one byte and a small step one or two.
class WordDelta {
public:
    // `previous` and `next` have the same size, a multiple of 4.
    static void Write(NetworkWriter& w, std::span<const std::uint8_t> previous, std::span<const std::uint8_t> next);
    static std::vector<std::uint8_t> Read(NetworkReader& r, std::span<const std::uint8_t> previous);
    // The same into `next`, which it resizes.
    static void Read(NetworkReader& r, std::span<const std::uint8_t> previous, std::vector<std::uint8_t>& next);
};

}  // namespace Platform::Realtime
