#pragma once
#include <string>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/body/ICharacterAnimationController.h"

namespace Orvik::Battle {

class AbstractCharacterAnimationController;

// Front of a mob that a killer can possess: two controllers of one model, one active at a time.
// Reads answer from the active one; commands go to both, the normal one first.
class PossessionableCharacterAnimationController : public ICharacterAnimationController {
public:
    // Set on the template.
    AbstractCharacterAnimationController* normal = nullptr;
    AbstractCharacterAnimationController* possession = nullptr;

private:
    Platform::Reactive::ReactiveProperty<AbstractCharacterAnimationController*> current{nullptr};
    bool isBreathEnabled = false;

public:
    PossessionableCharacterAnimationController() = default;
    PossessionableCharacterAnimationController(const PossessionableCharacterAnimationController& other);

    // The active controller: its value at subscription, then each switch.
    Platform::Reactive::Observable<AbstractCharacterAnimationController*> OnChangeCurrentAnimationController() const {
        return current;
    }
    AbstractCharacterAnimationController* Current() const { return current.Value(); }
    void SwitchAnimationController(bool isPossessed);

    bool IsReadyToAction() const override;
    bool AimIKEnabled() const override;
    bool AimIKActive() const override;
    bool AimIKAcceptable() const override;
    Platform::Reactive::Observable<std::string> OnStateChanged() const override;
    std::string CurrentActionId() const override;
    bool ForwardMove() const override;
    bool IsExclusiveAction() const override;
    bool IsCurrentActionEnd() const override;
    bool IsBreathEnabled() const override { return isBreathEnabled; }

    void SetStateById(const std::string& animationStateId) override;
    void ResetPriority(int priority) override;
    void ResetPriorityLessThan(int priority) override;
    void ClearPriority() override;
    void DisableAimIK() override;
    void EnableAimIK() override;
    void Focus(Platform::Math::Vector3 aimingTarget) override;
    void SetWeapon(AbstractWeapon* weapon) override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void SetIsBreathEnabled(bool value) override { isBreathEnabled = value; }
    void Awake() override;
};

}  // namespace Orvik::Battle
