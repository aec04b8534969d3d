#include "src/network/match/HitAllowance.h"

#include <algorithm>

namespace Orvik::Network {

namespace {
// A client that fires without pause never keeps more windows than this open.
constexpr std::size_t HitAllowanceMaxWindows = 64;
}  // namespace

void HitAllowance::Open(float now, float seconds) {
    Prune(now);
    if (windows_.size() >= HitAllowanceMaxWindows) windows_.erase(windows_.begin());
    windows_.push_back(Window{now + std::max(seconds, 0.0f) + graceSeconds, {}});
}

bool HitAllowance::TryCount(float now, const Battle::IDamageReceiver* receiver) {
    Prune(now);
    for (auto& window : windows_) {
        if (std::find(window.counted.begin(), window.counted.end(), receiver) != window.counted.end()) continue;
        window.counted.push_back(receiver);
        return true;
    }
    return false;
}

std::size_t HitAllowance::OpenWindows(float now) {
    Prune(now);
    return windows_.size();
}

void HitAllowance::Prune(float now) {
    std::erase_if(windows_, [now](const Window& window) { return window.until < now; });
}

}  // namespace Orvik::Network
