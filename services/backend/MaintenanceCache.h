#pragma once
#include <mutex>
#include <optional>
#include <string>

namespace Orvik::Services::Backend {

// The title's "MaintenanceInfo" record as last committed, shared by the service's connections so
// cloud function calls do not read it from the database each time. Only the writer (which sees
// every committed change first) fills it; until then readers go to the database.
class MaintenanceCache {
public:
    // The held record (no value inside: the title has none); empty when nothing is held.
    std::optional<std::optional<std::string>> Get() const;
    void Set(std::optional<std::string> record);

private:
    mutable std::mutex mutex_;
    std::optional<std::optional<std::string>> record_;
};

}  // namespace Orvik::Services::Backend
