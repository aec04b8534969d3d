#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace Orvik::Services::Backend {

// The title data "MaintenanceInfo" decides whether cloud functions answer "maintenance":
// the service is under maintenance from its StartAt (absent: already) until its EndAt (absent:
// until the key is removed). Without the key there is no maintenance.
class MaintenanceSwitch {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static bool Active(const std::optional<std::string>& maintenanceInfo, TimePoint now);
    // Throws BackendError (InvalidParams) unless the text is a record the client can read.
    static void Validate(const std::string& maintenanceInfo);
};

}  // namespace Orvik::Services::Backend
