#include "src/data/Guid.h"

#include "src/data/Exceptions.h"

namespace Orvik {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// 32 hex digits, with hyphens after digits 8, 12, 16 and 20 when `hyphens`.
std::optional<Guid> ParseDigits(std::string_view text, bool hyphens) {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t pos = 0;
    for (int digit = 0; digit < 32; ++digit) {
        if (hyphens && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (pos >= text.size() || text[pos] != '-') return std::nullopt;
            ++pos;
        }
        if (pos >= text.size()) return std::nullopt;
        const int value = HexValue(text[pos++]);
        if (value < 0) return std::nullopt;
        bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] | (digit % 2 == 0 ? value << 4 : value));
    }
    if (pos != text.size()) return std::nullopt;
    return Guid(bytes);
}

}  // namespace

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = TrimWhiteSpace(text);
    switch (text.size()) {
        case 32: return ParseDigits(text, false);
        case 36: return ParseDigits(text, true);
        case 38:
            if ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')) {
                return ParseDigits(text.substr(1, 36), true);
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) return *guid;
    throw FormatException("Unrecognized Guid format: '" + std::string(text) + "'");
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kDigits[bytes_[i] >> 4];
        text += kDigits[bytes_[i] & 0x0f];
    }
    return text;
}

std::size_t Guid::Hash() const {
    // FNV-1a over the 16 bytes.
    std::uint64_t hash = 1469598103934665603ull;
    for (const auto byte : bytes_) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace Orvik
