#pragma once
#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace Orvik::Battle {
class IDamageReceiver;
}

namespace Orvik::Network {

// What one attacker may still hit: each attack the host saw it make opens a window, from where the
// attacker stood on the host, in which every receiver within the attack's reach may be hit once. A
// hit outside every open window, or beyond its reach, is refused.
class HitAllowance {
public:
    // Grace for the attack notice to travel after its window closed on the host.
    static constexpr float DefaultGraceSeconds = 0.25f;
    // How far the attacker's and the receiver's poses on the host may trail their own while the
    // notices travel.
    static constexpr float DefaultLatencyMargin = 3.0f;

    void Open(float now, float seconds, const Platform::Math::Vector3& origin, float reach);
    // Counts the hit when an open window reaching the receiver has not yet counted it.
    bool TryCount(float now, const Battle::IDamageReceiver* receiver, const Platform::Physics::Bounds& receiverBounds);
    // An open window reaches the box; nothing is counted.
    bool Reaches(float now, const Platform::Physics::Bounds& bounds);
    std::size_t OpenWindows(float now);
    // The box lies within the reach, plus the latency margin, of the origin.
    bool Within(const Platform::Math::Vector3& origin, float reach, const Platform::Physics::Bounds& bounds) const;
    void Clear() { windows_.clear(); }

    float graceSeconds = DefaultGraceSeconds;
    float latencyMargin = DefaultLatencyMargin;

private:
    struct Window {
        float until = 0.0f;
        Platform::Math::Vector3 origin;
        float reach = 0.0f;
        std::vector<const Battle::IDamageReceiver*> counted;
    };
    void Prune(float now);
    bool Covers(const Window& window, const Platform::Physics::Bounds& bounds) const;

    std::vector<Window> windows_;
};

}  // namespace Orvik::Network
