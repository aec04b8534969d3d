/*
 * Reads the maintenance record from its JSON text and decides whether a given moment falls inside
 * its time window. Validate and Active go through the same two readers, so a text that Validate
 * accepts is one Active can read without throwing. Nothing is kept between calls.
 */
#include "services/backend/MaintenanceSwitch.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/IsoTime.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// An absent or null date gives no value, which leaves that side of the window open; a date that
// cannot be read throws instead.
std::optional<MaintenanceSwitch::TimePoint> Instant(const json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw BackendError::InvalidParam(std::string("MaintenanceInfo.") + name, "must be a date-time text");
    auto time = IsoTime::Parse(it->get<std::string>());
    if (!time) throw BackendError::InvalidParam(std::string("MaintenanceInfo.") + name, "must be an ISO 8601 date-time");
    return time;
}

json Parse(const std::string& text) {
    // With exceptions off, broken JSON comes back as a discarded value, which is no object, so the
    // next line refuses it too.
    json record = json::parse(text, nullptr, false);
    if (!record.is_object()) throw BackendError::InvalidParam("MaintenanceInfo", "must be a JSON object");
    if (record.contains("Description") && !record["Description"].is_string() && !record["Description"].is_null()) {
        throw BackendError::InvalidParam("MaintenanceInfo.Description", "must be a text");
    }
    if (record.contains("FinishBattleWaitingMinutes") && !record["FinishBattleWaitingMinutes"].is_number_integer()) {
        throw BackendError::InvalidParam("MaintenanceInfo.FinishBattleWaitingMinutes", "must be an integer");
    }
    return record;
}

}  // namespace

void MaintenanceSwitch::Validate(const std::string& maintenanceInfo) {
    json record = Parse(maintenanceInfo);
    Instant(record, "StartAt");
    Instant(record, "EndAt");
}

bool MaintenanceSwitch::Active(const std::optional<std::string>& maintenanceInfo, TimePoint now) {
    if (!maintenanceInfo) return false;
    json record = Parse(*maintenanceInfo);  // writes are validated, so this holds
    auto start = Instant(record, "StartAt");
    auto end = Instant(record, "EndAt");
    if (start && now < *start) return false;
    // The end is exclusive: with a window from 10:00 to 12:00, 10:00 is maintenance and 12:00 is
    // not.
    if (end && now >= *end) return false;
    return true;
}

}  // namespace Orvik::Services::Backend
