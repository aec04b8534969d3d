/*
 * Turns a stored instant into label text by choosing a string table entry and filling its named
 * arguments. SetDateTime stores the value and runs UpdateText, which measures the span to or from
 * the current time, picks the entry for the display type, and hands both to the localized string.
 * Update repeats this while a countdown runs. The entry choice and the arguments use the same
 * rounding, so they agree on the number of whole days.
 */
#include "src/ui/DateTimeText.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/core/TimeZone.h"

namespace Orvik::UI {

using Platform::Localization::DateTimeArgument;
using Platform::Localization::NamedArguments;
using namespace std::chrono;

namespace {

// The span's parts the table entries use. Whole days and hours come from the span's totals
// taken in single precision, as the entries were written for.
void AddSpan(NamedArguments& arguments, Ticks span, bool totals, bool seconds) {
    // For a span of 93784 seconds the arguments are TotalDays 1, TotalHours 26, Hours 2, Minutes 3
    // and Seconds 4: the totals count the full span, the others are what remains within a day,
    // hour or minute.
    const double totalSeconds = duration<double>(span).count();
    const auto totalDays = static_cast<std::int64_t>(std::floor(static_cast<float>(totalSeconds / 86400.0)));
    const auto totalHours = static_cast<std::int64_t>(std::floor(static_cast<float>(totalSeconds / 3600.0)));
    // The `seconds` parameter hides the chrono type of that name, hence the full qualification.
    const auto whole = duration_cast<std::chrono::seconds>(span).count();
    if (totals) {
        arguments["TotalDays"] = totalDays;
        arguments["TotalHours"] = totalHours;
    }
    arguments["Hours"] = (whole / 3600) % 24;
    arguments["Minutes"] = (whole / 60) % 60;
    if (seconds) arguments["Seconds"] = whole % 60;
}

// Must round exactly as TotalDays does in AddSpan, or an entry worded for days could be given a
// zero count.
std::int64_t WholeDays(Ticks span) {
    return static_cast<std::int64_t>(std::floor(static_cast<float>(duration<double>(span).count() / 86400.0)));
}

std::int64_t WholeHours(Ticks span) {
    return static_cast<std::int64_t>(std::floor(static_cast<float>(duration<double>(span).count() / 3600.0)));
}

}  // namespace

void DateTimeText::SetDateTime(const DateTimeOffset& value) {
    dateTime = value;
    UpdateText();
}

void DateTimeText::SetText(const std::string& value) {
    if (auto* label = text.get()) label->SetText(value);
}

// Touches the label alone; the stored time stays, so the next UpdateText writes over the dashes.
void DateTimeText::Clear() { SetText("----"); }

void DateTimeText::UpdateText() {
    const auto utc = dateTime.UtcDateTime;
    NamedArguments arguments;
    // The offset is asked for the displayed instant, not for now, since a zone's offset can differ
    // between the two.
    arguments["DateTime"] = DateTimeArgument{utc, Platform::Core::TimeZone::LocalOffset(utc)};
    const auto type = static_cast<std::int32_t>(displayType);
    // Checked before anything is written, so a bad value leaves the label and the last looked-up
    // entry as they were.
    if (type < 0 || type > 7) throw std::out_of_range("displayType");

    const auto now = UtcNow();
    std::string entry;
    switch (displayType) {
        case DisplayType::DateTime: entry = DateTimeEntryName; break;
        case DisplayType::Date: entry = DateEntryName; break;
        case DisplayType::Time: entry = TimeEntryName; break;
        case DisplayType::ShortDateTime: entry = ShortDateTimeEntryName; break;
        case DisplayType::Remained:
        case DisplayType::ShortRemained: {
            // A time that has been reached shows dashes and returns early, so LocalizedText still
            // reports the previous lookup.
            if (utc <= now) {
                SetText("---");
                return;
            }
            const auto span = utc - now;
            AddSpan(arguments, span, true, true);
            // This local hides the chrono `days` type until the end of the block.
            const bool days = WholeDays(span) >= 1;
            if (displayType == DisplayType::Remained)
                entry = days ? RemainedDaysAndTimeEntryName : RemainedTimeEntryName;
            else
                entry = days ? RemainedDayEntryName : RemainedHoursAndMinutesEntryName;
            break;
        }
        case DisplayType::Ago: {
            // Anything up to 15 seconds old, and any future time, counts as just now and needs no
            // span arguments.
            if (utc + seconds(15) >= now) {
                entry = WhileAgoEntryName;
            } else if (utc < now - days(30)) {
                entry = LongAgoEntryName;
            } else {
                const auto span = now - utc;
                AddSpan(arguments, span, true, true);
                // Largest unit first: 5 hours ago has 0 whole days and 5 whole hours, so it takes
                // the hours entry; 40 minutes falls through to minutes.
                entry = WholeDays(span) >= 1 ? DaysAgoEntryName : WholeHours(span) >= 1 ? HoursAgoEntryName : MinutesAgoEntryName;
            }
            break;
        }
        case DisplayType::InviteAgo: {
            if (utc < now - days(1)) {
                entry = MoreThanOneDayAgoEntryName;
            } else {
                const auto span = now - utc;
                // Entries reached from here can rely on Hours and Minutes, but not on the totals
                // or Seconds.
                AddSpan(arguments, span, false, false);
                entry = WholeHours(span) > 1 ? HoursAgoEntryName : MinutesAgoEntryName;
            }
            break;
        }
    }
    localizedString.Arguments() = {arguments};
    localizedString.SetReference(TargetTableName, entry);
    SetText(localizedString.GetLocalizedString());
}

void DateTimeText::Update() {
    if (autoUpdate && displayType == DisplayType::Remained) UpdateText();
}

}  // namespace Orvik::UI
