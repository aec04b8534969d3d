/*
 * Start and end pair for the stun animation; the caller signals both.
 */
#pragma once

namespace Orvik::Battle {

class IStunAnimationController {
public:
    virtual ~IStunAnimationController() = default;
    virtual void Stun() = 0;
    virtual void StunEnd() = 0;
};

}  // namespace Orvik::Battle
