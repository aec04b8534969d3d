/*
 * Keeps a list of timed attack windows, oldest first, and answers whether a receiver's box lies
 * near enough to one that is still open. Every timed call prunes expired windows first, so callers
 * must pass times from one clock.
 */
#include "src/network/match/HitAllowance.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Network {

namespace {
// A client that fires without pause never keeps more windows than this open.
constexpr std::size_t HitAllowanceMaxWindows = 64;
}  // namespace

void HitAllowance::Open(float now, float seconds, const Platform::Math::Vector3& origin, float reach) {
    Prune(now);
    // At the cap the oldest window makes room for the new one.
    if (windows_.size() >= HitAllowanceMaxWindows) windows_.erase(windows_.begin());
    // A reach that is not a number reaches nothing.
    const float bounded = std::isfinite(reach) ? std::max(reach, 0.0f) : 0.0f;
    const float life = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // An attack of 0.5 s opened at 10.0 stays open until 10.75 with the default grace.
    windows_.push_back(Window{now + life + graceSeconds, origin, bounded, {}});
}

bool HitAllowance::TryCount(float now, const Battle::IDamageReceiver* receiver,
                            const Platform::Physics::Bounds& receiverBounds) {
    Prune(now);
    // One hit uses up one window for that receiver. With two overlapping attacks in reach, the
    // same receiver can be counted twice, and a third report is refused.
    for (auto& window : windows_) {
        if (std::find(window.counted.begin(), window.counted.end(), receiver) != window.counted.end()) continue;
        if (!Covers(window, receiverBounds)) continue;
        window.counted.push_back(receiver);
        return true;
    }
    return false;
}

bool HitAllowance::Reaches(float now, const Platform::Physics::Bounds& bounds) {
    Prune(now);
    return std::any_of(windows_.begin(), windows_.end(), [&](const Window& window) { return Covers(window, bounds); });
}

std::size_t HitAllowance::OpenWindows(float now) {
    Prune(now);
    return windows_.size();
}

void HitAllowance::Prune(float now) {
    // The comparison is strict, so a window still counts at exactly its closing time.
    std::erase_if(windows_, [now](const Window& window) { return window.until < now; });
}

bool HitAllowance::Covers(const Window& window, const Platform::Physics::Bounds& bounds) const {
    return Within(window.origin, window.reach, bounds);
}

bool HitAllowance::Within(const Platform::Math::Vector3& origin, float reach, const Platform::Physics::Bounds& bounds) const {
    const auto lo = bounds.min();
    const auto hi = bounds.max();
    // Clamping each coordinate gives the point of the box nearest to the origin, or the origin
    // itself when it lies inside. From (0, 0, 0) to a box spanning 5 to 7 on x and -1 to 1 on y
    // and z, that point is (5, 0, 0); the distance of 5 just passes with a reach of 2 and the
    // margin of 3.
    const Platform::Math::Vector3 closest(std::clamp(origin.x, lo.x, hi.x), std::clamp(origin.y, lo.y, hi.y),
                                          std::clamp(origin.z, lo.z, hi.z));
    const float distance = (closest - origin).magnitude();
    // Not a number is never within reach.
    return distance <= reach + latencyMargin;
}

}  // namespace Orvik::Network
