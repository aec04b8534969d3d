#pragma once
#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Localization {

// 100-nanosecond ticks, the resolution of the date-times the game exchanges.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// An instant read on the wall clock of a UTC offset.
struct DateTimeArgument {
    std::chrono::time_point<std::chrono::system_clock, DateTimeTicks> utc;
    std::chrono::minutes offset{0};

    bool operator==(const DateTimeArgument&) const = default;
};

// One named argument of a localised text: a text, a whole number, a real number or a date-time.
// A placeholder "{Name:format}" formats it: numbers take "D<n>" (at least n digits), "N<n>"
// (thousands separators, n decimals), "F<n>" (n decimals) or a pattern of '0' and '#'; date-times
// take a standard letter ("d", "D", "t", "T", "g", "G", "f", "F", "M", "Y", "o", "s") or a custom
// pattern ("yyyy/MM/dd HH:mm", "M/d (ddd)"); texts ignore the format. Without a format, numbers are
// plain digits and date-times the locale's general form ("G").
class ArgumentValue {
public:
    using Value = std::variant<std::string, std::int64_t, double, DateTimeArgument>;

    ArgumentValue() = default;
    ArgumentValue(std::string text) : value_(std::move(text)) {}         // NOLINT
    ArgumentValue(const char* text) : value_(std::string(text ? text : "")) {}  // NOLINT
    ArgumentValue(std::string_view text) : value_(std::string(text)) {}  // NOLINT
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    ArgumentValue(I number) : value_(static_cast<std::int64_t>(number)) {}  // NOLINT
    ArgumentValue(double number) : value_(number) {}                      // NOLINT
    ArgumentValue(float number) : value_(static_cast<double>(number)) {}  // NOLINT
    ArgumentValue(DateTimeArgument dateTime) : value_(dateTime) {}        // NOLINT

    const Value& value() const { return value_; }
    // The text when it is one, else null.
    const std::string* Text() const { return std::get_if<std::string>(&value_); }

    // Throws FormattingException for a format the value's kind does not take. `locale` picks the
    // names and standard forms of date-times ("ja", else the English ones).
    std::string Format(std::string_view format, std::string_view locale) const;

    bool operator==(const ArgumentValue&) const = default;

private:
    Value value_;
};

}  // namespace Platform::Localization
