#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/realtime/NetworkReader.h"
#include "platform/realtime/NetworkWriter.h"

namespace Platform::Realtime {

// One tick's input as a client sent it.
struct InputCopy {
    std::uint32_t tick = 0;
    std::vector<std::uint8_t> bytes;
};

// The client's input record: its newest ticks of input (at most MaxCopies, consecutive, oldest
// first), each as the change from the one before it; the oldest against the newest input the host
// acknowledged, or whole when there is none. It also carries the client's acknowledgement of the
// latest-value lane, so a client sends one datagram a tick.
//
// Record: flags (1: a lane acknowledgement, 2: a base), the lane tick (low 16 bits), the newest
// input's tick (low 16 bits), the number of copies, the base's age in ticks before the oldest copy
// (1 to 255), then each copy: (length << 1 | changed) as a variable-length number and either the
// bytes, or (for a length of whole words equal to the one before) a mask of changed words, a bit a
// word, and each changed word's difference as a zigzag number.
class InputCodec {
public:
    static constexpr std::size_t MaxCopies = 3;
    static constexpr std::uint32_t MaxBaseAge = 255;

    struct Base {
        std::uint32_t tick;
        std::span<const std::uint8_t> bytes;
    };

    // `copies` are consecutive ticks; a base older than MaxBaseAge is not used.
    static void Write(NetworkWriter& w, std::optional<std::uint16_t> laneAck, std::optional<Base> base,
                      std::span<const InputCopy> copies);

    struct Decoded {
        std::optional<std::uint16_t> laneAck;
        std::vector<InputCopy> copies;
    };
    // Ticks are extended near `referenceTick`; `findBase` answers the bytes of an input the host
    // holds. False when the base is not held (nothing of the copies is used; the lane
    // acknowledgement still is). Throws MalformedMessageException for a record that breaks the
    // format or names an input over `maxBytes`.
    static bool Read(NetworkReader r, std::uint32_t referenceTick, std::size_t maxBytes,
                     const std::function<const std::vector<std::uint8_t>*(std::uint32_t)>& findBase, Decoded& out);
};

}  // namespace Platform::Realtime
