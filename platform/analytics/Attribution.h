#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/analytics/AttributionConfig.h"
#include "platform/analytics/AttributionEvent.h"

namespace Platform::Analytics {

// The attribution and analytics client. Started once with the app token; each tracked event is
// written as one JSON line to the events file in the user's data folder (and to the log), so that
// a person can read the funnel. Tracking never waits and never fails the caller: what cannot be
// sent is logged and dropped. Main thread only.
class Attribution {
public:
    // An invalid app token leaves the client stopped (logged as an error). Starting again replaces
    // the configuration.
    static void Start(const AttributionConfig& config);
    static bool IsStarted();
    // The forms the service issues: 12 and 6 lowercase letters and digits.
    static bool IsAppToken(std::string_view text);
    static bool IsEventToken(std::string_view text);
    // Dropped with a warning before Start, with an error for a token that is not 6 lowercase
    // letters and digits, for a revenue without a currency or a negative or non-finite amount.
    static void TrackEvent(const AttributionEvent& event);

    // "<user data folder>/attribution/events.jsonl"; the file before it is kept once with ".1"
    // added when it grows past MaxFileBytes.
    static std::string EventsFilePath();
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    // Stops the client and forgets its configuration (a new engine, a test).
    static void Reset();
};

}  // namespace Platform::Analytics
