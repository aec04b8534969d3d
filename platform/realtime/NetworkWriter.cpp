#include "platform/realtime/NetworkWriter.h"

namespace Platform::Realtime {

void NetworkWriter::WriteU16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void NetworkWriter::WriteU32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void NetworkWriter::WriteU64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void NetworkWriter::WriteBytes(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void NetworkWriter::PadTo(std::size_t alignment) {
    while (bytes_.size() % alignment != 0) bytes_.push_back(0);
}

void NetworkWriter::PatchU16(std::size_t offset, std::uint16_t v) {
    bytes_.at(offset) = static_cast<std::uint8_t>(v);
    bytes_.at(offset + 1) = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace Platform::Realtime
