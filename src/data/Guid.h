#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik {

// A 128-bit GUID. Text forms read: 32 hex digits, 8-4-4-4-12, and that form in braces or parentheses,
// either letter case, surrounding white space ignored. Written in the canonical lower-case 8-4-4-4-12 form.
class Guid {
public:
    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // Throws FormatException.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    bool IsEmpty() const { return *this == Guid{}; }
    std::string ToString() const;
    std::size_t Hash() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Orvik
