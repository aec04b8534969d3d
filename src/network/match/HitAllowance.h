#pragma once
#include <cstddef>
#include <vector>

namespace Orvik::Battle {
class IDamageReceiver;
}

namespace Orvik::Network {

// What one attacker may still hit: each attack the host saw it make opens a window in which every
// receiver may be hit once. A hit outside every open window is refused.
class HitAllowance {
public:
    // Grace for the attack notice to travel after its window closed on the host.
    static constexpr float DefaultGraceSeconds = 0.25f;

    void Open(float now, float seconds);
    // Counts the hit when an open window has not yet counted this receiver.
    bool TryCount(float now, const Battle::IDamageReceiver* receiver);
    std::size_t OpenWindows(float now);
    void Clear() { windows_.clear(); }

    float graceSeconds = DefaultGraceSeconds;

private:
    struct Window {
        float until = 0.0f;
        std::vector<const Battle::IDamageReceiver*> counted;
    };
    void Prune(float now);

    std::vector<Window> windows_;
};

}  // namespace Orvik::Network
