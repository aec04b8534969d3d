#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace Platform::Realtime {

// Input that does not follow the wire format; the message that carried it is dropped.
class MalformedMessageException : public std::runtime_error {
public:
    explicit MalformedMessageException(const std::string& what) : std::runtime_error(what) {}
};

// Reads wire values from a bounded span. Every read checks the remaining length first and throws
// MalformedMessageException instead of reading past the end.
class NetworkReader {
public:
    NetworkReader() = default;
    explicit NetworkReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::uint64_t ReadU64();
    std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
    // At most 10 bytes; a longer or overflowing one is malformed.
    std::uint64_t ReadVarU64();
    // Refused when the value does not fit 32 bits.
    std::int32_t ReadVarI32();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    void Skip(std::size_t count) { ReadBytes(count); }
    // Skips the zero padding up to a multiple of `alignment` from the start.
    void SkipPadding(std::size_t alignment);
    // A reader over the next `count` bytes, which this one skips.
    NetworkReader Sub(std::size_t count) { return NetworkReader(ReadBytes(count)); }

    // A count that announces `count` entries of at least `minEntryBytes` each: refused when they
    // cannot fit in what remains, so no reader allocates for entries that are not there.
    std::size_t CheckCount(std::size_t count, std::size_t minEntryBytes) const;

    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }

private:
    void Need(std::size_t count) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace Platform::Realtime
