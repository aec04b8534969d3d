/*
 * Renders one argument value as text under a format string. ArgumentValue::Format picks the path
 * by the kind held: text is returned as it is, numbers go through FormatInteger or FormatReal to a
 * standard letter form or a digit pattern, and date-times go through FormatDateTime. There a
 * single letter is first swapped for a full pattern, which is then read run by run. A format that
 * a path rejects raises FormattingException. The helpers keep no state between calls, and the
 * locale affects date-times alone.
 */
#include "platform/localization/ArgumentValue.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/localization/LocalizationException.h"

namespace Platform::Localization {
namespace {

// A minus sign before `text` when `negative` (appending, where "-" + text trips GCC 12's -Wrestrict).
std::string Signed(bool negative, const std::string& text) {
    std::string out;
    out.reserve(text.size() + 1);
    if (negative) out += '-';
    out += text;
    return out;
}

// Compares two letters, so "ja-JP" counts too; an empty locale gets the English forms.
bool IsJapanese(std::string_view locale) { return locale.substr(0, 2) == "ja"; }

std::string Digits(std::int64_t number, std::size_t minimum) {
    // Negating in unsigned arithmetic gives the right magnitude even for the smallest int64, whose
    // positive value does not fit in the signed type.
    const unsigned long long magnitude =
        number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
    return Signed(number < 0, digits);
}

// Takes bare digits, without sign or point. The first group holds the digits left over from
// threes: for 1234567 start is 1, and commas go before indexes 1 and 4, giving 1,234,567.
std::string Grouped(std::string digits) {
    std::string out;
    const std::size_t start = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Below start the unsigned i - start wraps around and can still divide by 3, as index 1 of
        // 12345 does; the i >= start test keeps a comma out there.
        if (i != 0 && (i - start) % 3 == 0 && i >= start) out += ',';
        out += digits[i];
    }
    return out;
}

// The count after a standard number letter ("D3" -> 3); none for the letter alone.
std::size_t Precision(std::string_view format, std::size_t fallback) {
    if (format.size() == 1) return fallback;
    std::size_t value = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') throw FormattingException("bad number format '" + std::string(format) + "'");
        value = value * 10 + static_cast<std::size_t>(c - '0');
        // Checked after each digit, so a long run of digits throws before value can overflow. The
        // cap also keeps letter formats within Fixed's buffer: a double has at most 309 whole
        // digits, plus sign, point and 99 decimals.
        if (value > 99) throw FormattingException("number format precision above 99: '" + std::string(format) + "'");
    }
    return value;
}

std::string Fixed(double number, std::size_t decimals, bool grouped) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(decimals), number);
    std::string text = buffer;
    if (!grouped) return text;
    // Sign and decimals are taken off because Grouped counts over whole digits: -1234567.5 with 2
    // decimals is split into 1234567 and .50 and comes back as -1,234,567.50.
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    auto dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string rest = dot == std::string::npos ? "" : text.substr(dot);
    return Signed(negative, Grouped(whole) + rest);
}

// A pattern of '0' (a digit always shown) and '#' (a digit shown when there is one), with an
// optional decimal point, as "00" or "#,##0.0".
std::string Pattern(double number, std::string_view format) {
    for (char c : format)
        if (c != '0' && c != '#' && c != '.' && c != ',')
            throw FormattingException("unknown number format '" + std::string(format) + "'");
    auto dot = format.find('.');
    std::string_view whole = format.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : format.substr(dot + 1);
    std::size_t minimumWhole = 0;
    for (char c : whole)
        if (c == '0') ++minimumWhole;
    // Both '0' and '#' after the point count towards the rounding, but trailing zeros stay just as
    // far as the '0's reach: 1.5 under "0.0##" is first 1.500 and then 1.5.
    std::size_t decimals = fraction.size();
    std::size_t minimumDecimals = 0;
    for (char c : fraction)
        if (c == '0') ++minimumDecimals;
    std::string text = Fixed(std::fabs(number), decimals, false);
    auto point = text.find('.');
    std::string digits = point == std::string::npos ? text : text.substr(0, point);
    std::string decimalsText = point == std::string::npos ? "" : text.substr(point + 1);
    // A whole part of 0 is hidden unless the pattern has a '0' there: 0.5 under "#.#" is .5.
    if (digits == "0" && minimumWhole == 0) digits.clear();
    if (digits.size() < minimumWhole) digits.insert(0, minimumWhole - digits.size(), '0');
    // Grouping follows the padding so that added zeros are grouped too: 12 under "0,000" becomes
    // 0012 and then 0,012. Where the comma stands in the whole part makes no difference.
    if (whole.find(',') != std::string_view::npos) digits = Grouped(digits);
    while (decimalsText.size() > minimumDecimals && decimalsText.back() == '0') decimalsText.pop_back();
    std::string out = digits;
    if (!decimalsText.empty()) {
        out += '.';
        out += decimalsText;
    }
    if (out.empty()) out.push_back('0');
    // A negative number that rounds to zero gets no sign: -0.04 under "0.0" shows 0.0.
    bool negative = number < 0 && out.find_first_not_of("0.,") != std::string::npos;
    return Signed(negative, out);
}

// 1500 gives 1500 without a format, 001500 for "D6", 1,500 for "N" and 1500.00 for "F". The plain
// and D forms work on the integer itself; the others convert to double first.
std::string FormatInteger(std::int64_t number, std::string_view format) {
    if (format.empty()) return Digits(number, 0);
    switch (format[0]) {
        case 'D':
        case 'd':
            return Digits(number, Precision(format, 0));
        case 'N':
        case 'n':
            return Fixed(static_cast<double>(number), Precision(format, 0), true);
        case 'F':
        case 'f':
            return Fixed(static_cast<double>(number), Precision(format, 2), false);
        default:
            return Pattern(static_cast<double>(number), format);
    }
}

// "N" alone means two decimals here but none in FormatInteger, so 1500 held as a double gives
// 1,500.00.
std::string FormatReal(double number, std::string_view format) {
    if (format.empty()) {
        char buffer[64];
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
        std::snprintf(buffer, sizeof buffer, "%.15g", number);
        return buffer;
    }
    switch (format[0]) {
        case 'N':
        case 'n':
            return Fixed(number, Precision(format, 2), true);
        case 'F':
        case 'f':
            return Fixed(number, Precision(format, 2), false);
        case 'D':
        case 'd':
            throw FormattingException("the format '" + std::string(format) + "' takes whole numbers only");
        default:
            return Pattern(number, format);
    }
}

// --- date-times ---

constexpr std::array<const char*, 7> kDaysEn = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The day tables are indexed by weekday number with Sunday as 0, and the months by month number
// minus one, so the order of entries matters.
constexpr std::array<const char*, 7> kDaysJa = {"日", "月", "火", "水", "木", "金", "土"};
constexpr std::array<const char*, 12> kMonthsEn = {"January", "February", "March",     "April",   "May",      "June",
                                                   "July",    "August",   "September", "October", "November", "December"};

// An unknown letter gives an empty view, which FormatDateTime turns into an exception.
std::string_view StandardPattern(char letter, bool japanese) {
    switch (letter) {
        case 'd': return japanese ? "yyyy/MM/dd" : "M/d/yyyy";
        case 'D': return japanese ? "yyyy'年'M'月'd'日'" : "dddd, MMMM d, yyyy";
        case 't': return japanese ? "H:mm" : "h:mm tt";
        case 'T': return japanese ? "H:mm:ss" : "h:mm:ss tt";
        case 'g': return japanese ? "yyyy/MM/dd H:mm" : "M/d/yyyy h:mm tt";
        case 'G': return japanese ? "yyyy/MM/dd H:mm:ss" : "M/d/yyyy h:mm:ss tt";
        case 'f': return japanese ? "yyyy'年'M'月'd'日' H:mm" : "dddd, MMMM d, yyyy h:mm tt";
        case 'F': return japanese ? "yyyy'年'M'月'd'日' H:mm:ss" : "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'M':
        case 'm': return japanese ? "M'月'd'日'" : "MMMM d";
        case 'Y':
        case 'y': return japanese ? "yyyy'年'M'月'" : "MMMM yyyy";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffzzz";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        default: return {};
    }
}

std::size_t RunLength(std::string_view pattern, std::size_t at) {
    std::size_t n = 1;
    while (at + n < pattern.size() && pattern[at + n] == pattern[at]) ++n;
    return n;
}

std::string Pad(long long value, std::size_t width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return Signed(value < 0, text);
}

std::string FormatDateTime(const DateTimeArgument& value, std::string_view format, std::string_view locale) {
    using namespace std::chrono;
    const bool japanese = IsJapanese(locale);
    std::string_view pattern = format.empty() ? StandardPattern('G', japanese) : format;
    // A lone letter is a standard form and not a custom field: "d" is the whole short date, while
    // "dd" is the day of the month.
    if (pattern.size() == 1) {
        pattern = StandardPattern(pattern[0], japanese);
        if (pattern.empty()) throw FormattingException("unknown date-time format '" + std::string(format) + "'");
    }
    // The offset is added before the date is split off, so date, weekday and hours follow the
    // local clock: 23:30 UTC at +9 hours is 08:30 on the next day.
    const auto local = value.utc + duration_cast<DateTimeTicks>(value.offset);
    // floor rounds towards the past, which keeps the time of day from going negative before 1970:
    // one tick before the epoch is 23:59:59.9999999 on the previous day.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<DateTimeTicks> time{local - day};
    const weekday wd{day};
    const int hour = static_cast<int>(time.hours().count());
    const auto ticks = time.subseconds().count();

    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const std::size_t n = RunLength(pattern, i);
        switch (c) {
            case 'y': {
                const int y = static_cast<int>(date.year());
                out += n <= 2 ? Pad(y % 100, n) : Pad(y, n);
                break;
            }
            case 'M': {
                const unsigned m = static_cast<unsigned>(date.month());
                if (n <= 2)
                    out += Pad(m, n);
                else if (japanese)
                    out += std::to_string(m) + "月";
                else
                    out += n == 3 ? std::string(kMonthsEn[m - 1]).substr(0, 3) : kMonthsEn[m - 1];
                break;
            }
            case 'd': {
                if (n <= 2) {
                    out += Pad(static_cast<unsigned>(date.day()), n);
                } else {
                    const unsigned w = wd.c_encoding();
                    if (japanese)
                        out += n == 3 ? std::string(kDaysJa[w]) : std::string(kDaysJa[w]) + "曜日";
                    else
                        out += n == 3 ? std::string(kDaysEn[w]).substr(0, 3) : kDaysEn[w];
                }
                break;
            }
            case 'H': out += Pad(hour, std::min<std::size_t>(n, 2)); break;
            // Hours 0 and 12 both show as 12, and 13 as 1.
            case 'h': out += Pad(hour % 12 == 0 ? 12 : hour % 12, std::min<std::size_t>(n, 2)); break;
            case 'm': out += Pad(time.minutes().count(), std::min<std::size_t>(n, 2)); break;
            case 's': out += Pad(time.seconds().count(), std::min<std::size_t>(n, 2)); break;
            case 'f':
            case 'F': {
                if (n > 7) throw FormattingException("more than seven fraction digits in '" + std::string(format) + "'");
                // Padding to seven digits keeps the leading zeros, and the cut does not round:
                // 50000 ticks, or 5 ms, become 0050000, and "fff" shows 005.
                std::string digits = Pad(ticks, 7).substr(0, n);
                if (c == 'F')
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                out += digits;
                break;
            }
            case 't': {
                const bool pm = hour >= 12;
                std::string mark = japanese ? (pm ? "午後" : "午前") : (pm ? "PM" : "AM");
                // The Japanese marks stay whole, since their characters take several bytes and a
                // single byte would be broken text.
                out += n == 1 && !japanese ? mark.substr(0, 1) : mark;
                break;
            }
            case 'z': {
                const auto minutes = value.offset.count();
                const char sign = minutes < 0 ? '-' : '+';
                // Hours and minutes are split from the magnitude: an offset of -330 minutes gives
                // -5, -05 or -05:30 for one, two or more z's. Zero takes a plus.
                const long long a = minutes < 0 ? -minutes : minutes;
                out += sign;
                if (n == 1)
                    out += std::to_string(a / 60);
                else if (n == 2)
                    out += Pad(a / 60, 2);
                else
                    out += Pad(a / 60, 2) + ":" + Pad(a % 60, 2);
                break;
            }
            case '\'':
            case '"': {
                // The closing mark must be the same character, so the other kind can stand inside.
                // The step past it ignores n, since two quotes in a row are a run of two but also
                // a complete empty quote.
                const auto close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) throw FormattingException("unclosed quote in '" + std::string(format) + "'");
                out += pattern.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                i += 2;
                continue;
            default:
                // Bytes of multi-byte characters match no case and land here, so unquoted Japanese
                // text passes through unchanged.
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

}  // namespace

std::string ArgumentValue::Format(std::string_view format, std::string_view locale) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return FormatInteger(*number, format);
    if (const auto* real = std::get_if<double>(&value_)) return FormatReal(*real, format);
    // std::get throws if another kind is held, so a new alternative in Value needs its own branch
    // above.
    return FormatDateTime(std::get<DateTimeArgument>(value_), format, locale);
}

}  // namespace Platform::Localization
