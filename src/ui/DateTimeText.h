#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/localization/LocalizedString.h"
#include "platform/ui/Text.h"
#include "src/data/DateTime.h"

namespace Orvik::UI {

// One point in time in a text: a date and/or time, the time left until it, or how long ago it was.
// The wording and formats are the entries of the string table "DateTimeFormat"; this component
// picks the entry and supplies the named arguments ("DateTime" in the device's local time, and the
// parts of the span: "TotalDays", "TotalHours", "Hours", "Minutes", "Seconds").
class DateTimeText : public Platform::Core::Behaviour {
public:
    enum class DisplayType : std::int32_t {
        DateTime = 0,
        Date = 1,
        Time = 2,
        Remained = 3,
        ShortDateTime = 4,
        ShortRemained = 5,
        Ago = 6,
        InviteAgo = 7,
    };

    static constexpr const char* TargetTableName = "DateTimeFormat";
    static constexpr const char* DateTimeEntryName = "DateTime";
    static constexpr const char* DateEntryName = "Date";
    static constexpr const char* TimeEntryName = "Time";
    static constexpr const char* ShortDateTimeEntryName = "ShortDateTime";
    static constexpr const char* RemainedDaysAndTimeEntryName = "RemainedDaysAndTime";
    static constexpr const char* RemainedTimeEntryName = "RemainedTime";
    static constexpr const char* RemainedDayEntryName = "RemainedDay";
    static constexpr const char* RemainedHoursAndMinutesEntryName = "RemainedHoursAndMinutes";
    static constexpr const char* WhileAgoEntryName = "WhileAgo";
    static constexpr const char* MinutesAgoEntryName = "MinutesAgo";
    static constexpr const char* HoursAgoEntryName = "HoursAgo";
    static constexpr const char* DaysAgoEntryName = "DaysAgo";
    static constexpr const char* LongAgoEntryName = "LongAgo";
    static constexpr const char* MoreThanOneDayAgoEntryName = "MoreThanOneDayAgo";

    // Authored.
    Platform::Core::Ref<Platform::UI::Text> text;
    bool autoUpdate = false;
    DisplayType displayType = DisplayType::DateTime;

    void RemapReferences(const Platform::Core::CloneMap& map) override { text = map.Map(text.get()); }

    const DateTimeOffset& DateTime() const { return dateTime; }
    // Recomputes the text at once.
    void SetDateTime(const DateTimeOffset& value);
    // A display type outside the enumeration is std::out_of_range.
    void UpdateText();
    // "----".
    void Clear();

    // The entry chosen and the arguments given by the last UpdateText that looked one up.
    const Platform::Localization::LocalizedString& LocalizedText() const { return localizedString; }

protected:
    void Update() override;

private:
    void SetText(const std::string& value);

    Platform::Localization::LocalizedString localizedString;
    DateTimeOffset dateTime;
};

}  // namespace Orvik::UI
