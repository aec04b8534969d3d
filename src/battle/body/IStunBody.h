#pragma once

namespace Orvik::Battle {

// A body that can be knocked into a heavy stagger.
class IStunBody {
public:
    virtual ~IStunBody() = default;
    virtual void Stun() = 0;
    virtual void StunEnd() = 0;
};

}  // namespace Orvik::Battle
