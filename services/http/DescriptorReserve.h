#pragma once
#include <sys/resource.h>

#include <algorithm>

namespace Orvik::Services::Http {

// Whether a descriptor just handed out leaves the process short of descriptors. They are handed
// out lowest first, so one numbered within the reserve of the limit means fewer than the reserve
// are left for everything else the process opens (databases, logs, the sanitizer's own checks,
// which fail outright when none is left). A listener treats that as being full.
inline bool LowOnDescriptors(int descriptor) {
    rlimit limit{};
    if (descriptor < 0 || getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    rlim_t reserve = std::max<rlim_t>(16, limit.rlim_cur / 8);
    return static_cast<rlim_t>(descriptor) + reserve >= limit.rlim_cur;
}

}  // namespace Orvik::Services::Http
