#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvik {

// An enumeration names its values by declaring, next to itself,
//   constexpr auto EnumEntries(E) { using enum E; return std::to_array<EnumEntry<E>>({{A, "A"}, ...}); }
// which is found by argument-dependent lookup. The JSON layer uses it to check numbers and write names.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumEntries(e); };

template <NamedEnum E>
constexpr bool EnumIsDefined(std::int64_t number) {
    for (const auto& entry : EnumEntries(E{})) {
        if (static_cast<std::int64_t>(entry.value) == number) return true;
    }
    return false;
}

// Out-of-range numbers throw std::out_of_range, as every enum conversion in the system does.
template <NamedEnum E>
E EnumFromNumber(std::int64_t number) {
    if (!EnumIsDefined<E>(number)) {
        throw std::out_of_range("Enum value " + std::to_string(number) + " is out of range");
    }
    return static_cast<E>(number);
}

template <NamedEnum E>
constexpr std::int32_t EnumToNumber(E value) {
    return static_cast<std::int32_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.value == value) return entry.name;
    }
    throw std::out_of_range("Enum value " + std::to_string(EnumToNumber(value)) + " is out of range");
}

namespace EnumDetail {
constexpr bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (ignoreCase) {
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) return false;
    }
    return true;
}
}  // namespace EnumDetail

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    for (const auto& entry : EnumEntries(E{})) {
        if (EnumDetail::SameName(entry.name, name, ignoreCase)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Orvik
