#pragma once
#include <cstdint>

namespace Orvik::Battle {

// Whoever works a lock device open, and how fast.
class IUnlocker {
public:
    virtual ~IUnlocker() = default;
    virtual float UnlockSpeed() const = 0;
    virtual std::int32_t UnlockerId() const = 0;
};

}  // namespace Orvik::Battle
