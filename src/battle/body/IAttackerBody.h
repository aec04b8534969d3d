#pragma once

namespace Orvik::Battle {

// A body that swings its weapon.
class IAttackerBody {
public:
    virtual ~IAttackerBody() = default;
    virtual void Melee(int paramChainIndex) = 0;
    virtual void MeleeEnd() = 0;
};

}  // namespace Orvik::Battle
