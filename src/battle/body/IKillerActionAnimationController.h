/*
 * One-call contract that starts the psychology action; it has no matching end call.
 */
#pragma once

namespace Orvik::Battle {

class IKillerActionAnimationController {
public:
    virtual ~IKillerActionAnimationController() = default;
    virtual void Psychology() = 0;
};

}  // namespace Orvik::Battle
