#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Realtime {

// Appends wire values little-endian to a byte buffer.
class NetworkWriter {
public:
    void WriteU8(std::uint8_t v) { bytes_.push_back(v); }
    void WriteU16(std::uint16_t v);
    void WriteU32(std::uint32_t v);
    void WriteU64(std::uint64_t v);
    void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }
    void WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void WriteBytes(std::string_view bytes);
    // 7 bits a byte, low bits first (1 byte below 128).
    void WriteVarU64(std::uint64_t v);
    // Small magnitudes of either sign in few bytes: zigzag, then WriteVarU64.
    void WriteVarI32(std::int32_t v) {
        WriteVarU64((static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31));
    }
    // Zero bytes until the size is a multiple of `alignment`.
    void PadTo(std::size_t alignment);

    // Writes `v` at `offset`, which an earlier write reserved.
    void PatchU16(std::size_t offset, std::uint16_t v);

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }
    void Clear() { bytes_.clear(); }
    // Drops what was written after the first `size` bytes.
    void Truncate(std::size_t size) {
        if (size < bytes_.size()) bytes_.resize(size);
    }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Platform::Realtime
