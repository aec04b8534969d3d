/*
 * Builds a message by growing one byte buffer at its end, so values must be written in the order
 * the reader takes them. Of the functions here, only PatchU16 changes bytes already written.
 */
#include "platform/realtime/NetworkWriter.h"

namespace Platform::Realtime {

namespace {

template <int Bytes, class T>
void Append(std::vector<std::uint8_t>& out, T v) {
    auto at = out.size();
    out.resize(at + Bytes);
    for (int i = 0; i < Bytes; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

void NetworkWriter::WriteU16(std::uint16_t v) { Append<2>(bytes_, v); }

void NetworkWriter::WriteU32(std::uint32_t v) { Append<4>(bytes_, v); }

void NetworkWriter::WriteU64(std::uint64_t v) { Append<8>(bytes_, v); }

void NetworkWriter::WriteBytes(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// 300 becomes 0xAC 0x02: its low seven bits (0x2C) with the top bit set to say more follows, then
// 300 >> 7 = 2.
void NetworkWriter::WriteVarU64(std::uint64_t v) {
    while (v >= 0x80) {
        bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(v));
}

// Counts from the start of the buffer; `alignment` must not be 0.
void NetworkWriter::PadTo(std::size_t alignment) {
    while (bytes_.size() % alignment != 0) bytes_.push_back(0);
}

void NetworkWriter::PatchU16(std::size_t offset, std::uint16_t v) {
    bytes_.at(offset) = static_cast<std::uint8_t>(v);
    bytes_.at(offset + 1) = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace Platform::Realtime
