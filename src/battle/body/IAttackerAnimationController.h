#pragma once

namespace Orvik::Battle {

// Melee combo steps and their end.
class IAttackerAnimationController {
public:
    virtual ~IAttackerAnimationController() = default;
    virtual void Melee(int index) = 0;
    virtual void MeleeEnd() = 0;
};

}  // namespace Orvik::Battle
