/*
 * Turns each accepted event into one JSON line and appends it to a local file. One optional
 * configuration is the only state kept in memory: Start fills it, Reset or a rejected app token
 * empties it, and TrackEvent drops events while it is empty. An accepted event passes the refusal
 * check, is built as an ordered JSON object, dumped to text, logged and then appended. File errors
 * end as log warnings.
 */
#include "platform/analytics/Attribution.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/SystemClock.h"

namespace Platform::Analytics {
namespace {

namespace fs = std::filesystem;
using Platform::Core::Debug;

// A function-local static, built on first use; an empty optional means stopped. Access takes no
// lock, so calls must stay on one thread.
std::optional<AttributionConfig>& Started() {
    static std::optional<AttributionConfig> config;
    return config;
}

bool IsTokenText(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string UtcText(Platform::Core::SystemClock::TimePoint at) {
    using namespace std::chrono;
    auto millis = duration_cast<milliseconds>(at.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    // Division truncates toward zero, so times before 1970 need one second less. For -1 ms,
    // seconds goes from 0 to -1 and the fraction below becomes (-1 + 1000) % 1000 = 999, giving
    // 1969-12-31T23:59:59.999Z.
    if (millis % 1000 < 0) --seconds;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(((millis % 1000) + 1000) % 1000));
    return std::string(text, length) + fraction;
}

// Why the event cannot be sent, or empty.
std::string Refusal(const AttributionEvent& event) {
    if (!Attribution::IsEventToken(event.EventToken())) return "the event token \"" + event.EventToken() + "\" is not 6 lowercase letters and digits";
    for (const auto& [key, value] : event.CallbackParameters())
        if (key.empty()) return "a callback parameter has no key";
    if (const auto& revenue = event.RevenueValue()) {
        // A NaN slips past the comparison with 0, hence the separate finite test; an amount of 0
        // is accepted.
        if (!std::isfinite(revenue->Amount) || revenue->Amount < 0) return "the revenue amount is negative or not finite";
        if (revenue->Currency.empty()) return "the revenue has no currency";
    }
    return {};
}

void Append(const std::string& line) {
    const fs::path path = Attribution::EventsFilePath();
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // A missing file sets the error, which skips the rotation, and the append below creates it.
    // The 1 counts the newline: a file of 1,048,500 bytes still takes a line of 75, while a line
    // of 76 moves it aside first.
    auto size = fs::file_size(path, error);
    if (!error && size + line.size() + 1 > Attribution::MaxFileBytes) {
        // On POSIX the rename replaces an earlier ".1" file. If it fails, the line still goes to
        // the full file.
        fs::rename(path, path.string() + ".1", error);
        if (error) Debug::LogWarning("[Attribution] Could not set the full events file aside: " + error.message());
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) Debug::LogWarning("[Attribution] Could not write the events file " + path.string());
}

}  // namespace

void Attribution::Start(const AttributionConfig& config) {
    if (!IsAppToken(config.AppToken)) {
        Debug::LogError("[Attribution] Not started: the app token is not 12 lowercase letters and digits");
        // A rejected token also stops a client that was already running.
        Started().reset();
        return;
    }
    Started() = config;
    Debug::Log(std::string("[Attribution] Started in the ") +
               (config.Environment == AttributionEnvironment::Production ? "production" : "sandbox") + " environment");
}

bool Attribution::IsStarted() { return Started().has_value(); }

bool Attribution::IsAppToken(std::string_view text) { return IsTokenText(text, 12); }

bool Attribution::IsEventToken(std::string_view text) { return IsTokenText(text, 6); }

void Attribution::TrackEvent(const AttributionEvent& event) {
    const auto& config = Started();
    if (!config) {
        Debug::LogWarning("[Attribution] Not started; event " + event.EventToken() + " dropped");
        return;
    }
    if (auto why = Refusal(event); !why.empty()) {
        Debug::LogError("[Attribution] Event dropped: " + why);
        return;
    }
    nlohmann::ordered_json line = {
        {"time", UtcText(Platform::Core::SystemClock::UtcNow())},
        {"environment", config->Environment == AttributionEnvironment::Production ? "production" : "sandbox"},
        {"app_token", config->AppToken},
        {"event_token", event.EventToken()},
        {"callback_params", nlohmann::ordered_json::object()},
    };
    for (const auto& [key, value] : event.CallbackParameters()) line["callback_params"][key] = value;
    if (const auto& revenue = event.RevenueValue()) {
        line["revenue"] = revenue->Amount;
        line["currency"] = revenue->Currency;
    }
    if (!event.TransactionId().empty()) line["transaction_id"] = event.TransactionId();
    // Newlines inside strings are escaped, so an event stays on one line. The replace handler
    // turns invalid UTF-8 into U+FFFD, where the default one would throw into the caller.
    auto text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Debug::Log("[Attribution] " + text);
    Append(text);
}

std::string Attribution::EventsFilePath() {
    return (fs::path(Platform::Core::Application::persistentDataPath()) / "attribution" / "events.jsonl").string();
}

void Attribution::Reset() { Started().reset(); }

}  // namespace Platform::Analytics
