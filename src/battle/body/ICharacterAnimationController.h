#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"

namespace Orvik::Battle {

class AbstractWeapon;

// The contract every character body drives its model through: requests become animator states,
// arbitrated by priority, with an aim pose blended in and out. The current action's Id is what the
// networked character replicates; a remote peer replays it with ResetPriority(0) and SetStateById.
class ICharacterAnimationController : public Platform::Core::Behaviour {
public:
    virtual bool IsReadyToAction() const = 0;
    virtual bool AimIKEnabled() const = 0;
    virtual bool AimIKActive() const = 0;
    virtual bool AimIKAcceptable() const = 0;
    // The current Id on subscription, then every change of Id.
    virtual Platform::Reactive::Observable<std::string> OnStateChanged() const = 0;
    virtual std::string CurrentActionId() const = 0;
    virtual bool ForwardMove() const = 0;
    virtual bool IsExclusiveAction() const = 0;
    virtual bool IsCurrentActionEnd() const = 0;
    virtual bool IsBreathEnabled() const = 0;

    virtual void SetStateById(const std::string& animationStateId) = 0;
    virtual void ResetPriority(int priority) = 0;
    virtual void ResetPriorityLessThan(int priority) = 0;
    virtual void ClearPriority() = 0;
    virtual void DisableAimIK() = 0;
    virtual void EnableAimIK() = 0;
    virtual void Focus(Platform::Math::Vector3 aimingTarget) = 0;
    virtual void SetWeapon(AbstractWeapon* weapon) = 0;

protected:
    ICharacterAnimationController() = default;
    ICharacterAnimationController(const ICharacterAnimationController& other) : Behaviour(other) {}

    virtual void SetIsBreathEnabled(bool value) = 0;
};

}  // namespace Orvik::Battle
