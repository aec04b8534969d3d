/*
 * One-call contract for playing a shot, with no result returned to the caller.
 */
#pragma once

namespace Orvik::Battle {

class IShooterAnimationController {
public:
    virtual ~IShooterAnimationController() = default;
    virtual void Shot() = 0;
};

}  // namespace Orvik::Battle
