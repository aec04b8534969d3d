#include "services/backend/IsoTime.h"

#include <cstdio>

namespace Orvik::Services::Backend {
namespace {

using namespace std::chrono;

constexpr int kMinYear = 1678;
constexpr int kMaxYear = 2261;
constexpr std::size_t kMaxFractionDigits = 7;

bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::int64_t IsoTime::ToMillis(TimePoint time) { return duration_cast<milliseconds>(time.time_since_epoch()).count(); }

IsoTime::TimePoint IsoTime::FromMillis(std::int64_t millis) { return TimePoint(duration_cast<TimePoint::duration>(milliseconds(millis))); }

std::string IsoTime::Format(TimePoint time) { return FormatMillis(ToMillis(time)); }

std::string IsoTime::FormatMillis(std::int64_t millis) {
    auto ms = milliseconds(millis);
    auto day = floor<days>(ms);
    year_month_day ymd{sys_days(day)};
    auto rest = ms - day;
    auto h = duration_cast<hours>(rest);
    rest -= h;
    auto m = duration_cast<minutes>(rest);
    rest -= m;
    auto s = duration_cast<seconds>(rest);
    rest -= s;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(h.count()),
                  static_cast<int>(m.count()), static_cast<int>(s.count()), static_cast<int>(rest.count()));
    return buffer;
}

std::optional<IsoTime::TimePoint> IsoTime::Parse(std::string_view text) {
    int y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) || text[13] != ':' ||
        !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    // A time point counts nanoseconds in 64 bits: only these years fit, with any offset applied.
    if (y < kMinYear || y > kMaxYear) return std::nullopt;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;

    std::size_t pos = 19;
    nanoseconds fraction{0};
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        std::size_t count = pos - start;
        if (count == 0 || count > kMaxFractionDigits) return std::nullopt;
        std::int64_t value = 0;
        for (std::size_t i = start; i < pos; ++i) value = value * 10 + (text[i] - '0');
        for (std::size_t i = count; i < 9; ++i) value *= 10;
        fraction = nanoseconds(value);
    }
    minutes offset{0};
    if (pos < text.size()) {
        char sign = text[pos];
        if (sign == 'Z' && pos + 1 == text.size()) {
        } else if ((sign == '+' || sign == '-') && pos + 6 == text.size() && text[pos + 3] == ':') {
            int oh, om;
            if (!Digits(text, pos + 1, 2, oh) || !Digits(text, pos + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
            offset = hours(oh) + minutes(om);
            if (sign == '-') offset = -offset;
        } else {
            return std::nullopt;
        }
    }
    auto local = sys_days(ymd) + hours(h) + minutes(mi) + seconds(s) + fraction;
    return time_point_cast<TimePoint::duration>(local - offset);
}

}  // namespace Orvik::Services::Backend
