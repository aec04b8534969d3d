/*
 * Lets the realtime codec carry a GUID by passing its bytes to the codec for a 16-byte array.
 */
#pragma once
#include "platform/realtime/NetworkCodec.h"
#include "src/data/Guid.h"

// A GUID travels as its 16 bytes.
template <>
struct Platform::Realtime::NetworkCodec<Orvik::Guid> {
    using Bytes = NetworkCodec<std::array<std::uint8_t, 16>>;
    // Equals the array length in Bytes; the two must change together.
    static constexpr std::size_t MinSize = 16;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const Orvik::Guid& g) { Bytes::Write(w, g.Bytes()); }
    static Orvik::Guid Read(NetworkReader& r, const DecodeContext& c) { return Orvik::Guid(Bytes::Read(r, c)); }
    static bool Same(const Orvik::Guid& a, const Orvik::Guid& b) { return a == b; }
    static Orvik::Guid Canonical(const Orvik::Guid& g) { return g; }
};
