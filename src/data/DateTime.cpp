/*
 * Converts between ISO 8601 text and UTC instants, and splits instants into calendar parts. Both
 * public parsers run one routine that walks the text from left to right with a small scanner,
 * checks each field and finally removes the offset; they differ only in returning no value or
 * throwing FormatException on bad text. Formatting keeps whole milliseconds at most, so finer
 * fractions are lost when a value is written and read back.
 */
#include "src/data/DateTime.h"

#include <cstdio>

#include "platform/core/SystemClock.h"
#include "src/data/Exceptions.h"

namespace Orvik {
namespace {

using namespace std::chrono;

constexpr auto kMaxOffset = hours{14};

// A cursor over the text. A failed Accept or Digits leaves the position where it was, so the
// caller can try another form at the same place.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // The end reads as '\0', which matches no character the parser looks for, so callers need not
    // test for the end first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    // Exactly `count` decimal digits.
    bool Digits(int count, int& value) {
        // Checked before any indexing, so the loop below cannot run past the text.
        if (text_.size() - pos_ < static_cast<std::size_t>(count)) return false;
        int result = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[pos_ + i];
            if (c < '0' || c > '9') return false;
            result = result * 10 + (c - '0');
        }
        pos_ += count;
        value = result;
        return true;
    }
    bool IsDigit() const { return Peek() >= '0' && Peek() <= '9'; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<DateTime> Parse(std::string_view text, bool lenient) {
    if (lenient) text = Trim(text);
    Scanner s(text);
    int year = 0, month = 0, day = 0;
    if (!s.Digits(4, year) || !s.Accept('-') || !s.Digits(2, month) || !s.Accept('-') || !s.Digits(2, day)) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // ok() turns down days such as 30 February. Year 0000 needs its own test, because chrono
    // accepts it.
    if (year < 1 || !date.ok()) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    Ticks fraction{0};
    // Strict text needs a capital T and a time with seconds. Lenient text may also use t or a
    // space, leave out the seconds, or stop after the date, which then means midnight.
    const bool separator = s.Accept('T') || (lenient && (s.Accept('t') || s.Accept(' ')));
    if (separator) {
        if (!s.Digits(2, hour) || !s.Accept(':') || !s.Digits(2, minute)) return std::nullopt;
        const bool hasSeconds = s.Accept(':');
        if (hasSeconds) {
            if (!s.Digits(2, second)) return std::nullopt;
            if (s.Accept('.')) {
                int digits = 0;
                std::int64_t value = 0;
                while (s.IsDigit()) {
                    if (++digits > 7) return std::nullopt;
                    int d = 0;
                    s.Digits(1, d);
                    value = value * 10 + d;
                }
                if (digits == 0) return std::nullopt;
                // Scales the digits to seven places, the resolution of a tick: ".25" is read as 25
                // and five more steps make it 2500000, a quarter of a second.
                for (int i = digits; i < 7; ++i) value *= 10;
                fraction = Ticks{value};
            }
        } else if (!lenient) {
            return std::nullopt;
        }
        // Digits only ensures two decimal digits, so the ranges are tested here. A leap second
        // written as 60 is rejected.
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    } else if (!lenient) {
        return std::nullopt;
    }

    // Stays zero when the text names no offset, so such text is read as UTC in both modes.
    minutes offset{0};
    if (s.Accept('Z') || (lenient && s.Accept('z'))) {
        // UTC
    } else if (s.Peek() == '+' || s.Peek() == '-') {
        const bool negative = s.Peek() == '-';
        s.Accept(s.Peek());
        int offsetHours = 0, offsetMinutes = 0;
        if (!s.Digits(2, offsetHours)) return std::nullopt;
        // Strict text must have the form +09:00; lenient text may also say +0900 or +09.
        if (s.Accept(':')) {
            if (!s.Digits(2, offsetMinutes)) return std::nullopt;
        } else if (!lenient) {
            return std::nullopt;
        } else if (s.IsDigit() && !s.Digits(2, offsetMinutes)) {
            return std::nullopt;
        }
        if (offsetMinutes > 59) return std::nullopt;
        offset = hours{offsetHours} + minutes{offsetMinutes};
        // Tested before the sign is applied, so one comparison covers both directions: 14:00
        // passes, 14:01 does not.
        if (offset > kMaxOffset) return std::nullopt;
        if (negative) offset = -offset;
    }
    if (!s.AtEnd()) return std::nullopt;

    const DateTime local = DateTime{sys_days{date}} + hours{hour} + minutes{minute} + seconds{second} + fraction;
    // Local time is UTC plus the offset, hence the subtraction: 09:00 at +09:00 becomes 00:00 UTC.
    const DateTime utc = local - offset;
    // The offset can carry a valid local date past either end of the range, so the test is made on
    // the UTC value.
    if (utc < DateTimeMin || utc > DateTimeMax) return std::nullopt;
    return utc;
}

}  // namespace

CivilTime ToCivil(DateTime value) {
    // Taking the date off leaves the time of day, which hh_mm_ss then splits.
    const auto date = DateOf(value);
    return CivilTime{year_month_day{date}, hh_mm_ss<Ticks>{value - date}, weekday{date}};
}

DateTime UtcNow() { return time_point_cast<Ticks>(Platform::Core::SystemClock::UtcNow()); }

std::optional<DateTime> TryParseIsoDateTime(std::string_view text, bool lenient) { return Parse(text, lenient); }

DateTime ParseIsoDateTime(std::string_view text, bool lenient) {
    if (auto value = Parse(text, lenient)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::string FormatIsoDateTime(DateTime value) {
    const auto civil = ToCivil(value);
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(civil.date.year()),
                               static_cast<unsigned>(civil.date.month()), static_cast<unsigned>(civil.date.day()),
                               static_cast<int>(civil.time.hours().count()), static_cast<int>(civil.time.minutes().count()),
                               static_cast<int>(civil.time.seconds().count()));
    // Cuts off anything below a millisecond without rounding, so 0.9999 s is written as .999.
    auto millis = static_cast<int>(duration_cast<milliseconds>(civil.time.subseconds()).count());
    if (millis != 0) {
        int digits = 3;
        // Drops trailing zeros and narrows the width with them: 250 becomes ".25", while 50
        // becomes ".05" because the width of 2 keeps the leading zero. The test for zero above is
        // what lets this loop end.
        while (millis % 10 == 0) {
            millis /= 10;
            --digits;
        }
        length += std::snprintf(buffer + length, sizeof buffer - length, ".%0*d", digits, millis);
    }
    std::snprintf(buffer + length, sizeof buffer - length, "Z");
    return buffer;
}

}  // namespace Orvik
