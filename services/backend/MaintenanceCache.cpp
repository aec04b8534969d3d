#include "services/backend/MaintenanceCache.h"

namespace Orvik::Services::Backend {

std::optional<std::optional<std::string>> MaintenanceCache::Get() const {
    std::lock_guard lock(mutex_);
    return record_;
}

void MaintenanceCache::Set(std::optional<std::string> record) {
    std::lock_guard lock(mutex_);
    record_ = std::move(record);
}

}  // namespace Orvik::Services::Backend
