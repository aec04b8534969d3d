#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/body/CharacterAnimationAction.h"
#include "src/battle/body/ICharacterAnimationController.h"

namespace Platform::IK {
class AimIK;
class LookAtIK;
}
namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

// Priority arbitration, aim pose, playback speed and weapon visibility shared by the concrete
// controllers. The latest action asked at each priority is kept, so that when the top one ends the
// next one below resumes. The aim weight follows the animator's own cross-fade into and out of aim
// states rather than a timer of its own.
class AbstractCharacterAnimationController : public ICharacterAnimationController {
public:
    using ActionPtr = std::shared_ptr<CharacterAnimationAction>;
    struct PriorityEntry {
        ActionPtr action;
        bool keepEndFrame = false;
    };

    // Set on the template.
    Platform::Animation::Animator* animator = nullptr;
    Platform::IK::LookAtIK* lookAtIK = nullptr;
    Platform::IK::AimIK* aimIK = nullptr;
    float lookAtIKWeight = 0.0f;

protected:
    float aimIKWeight = 0.0f;

public:
    Platform::Core::Transform* aimIKTarget = nullptr;
    bool speedMultiplierEnabled = true;

protected:
    Platform::Reactive::ReactiveProperty<std::string> currentActionId{std::string()};
    std::map<int, PriorityEntry> priorityMap;
    std::vector<ActionPtr> AllActions;
    float targetAimIKWeight = 0.0f;
    bool aimIKEnabled = false;
    bool isReadyToAction = false;
    std::optional<int> speedMultiplierHash;
    // Held weakly: a used or dropped item goes while the body still holds its look.
    Platform::Core::Ref<AbstractWeapon> weapon;
    int currentPriority = 0;
    std::string currentAnimatorState;
    ActionPtr currentAction;
    bool currentKeepEndFrame = false;
    bool scaleByVelocity = false;
    bool isBreathEnabled = false;

public:
    AbstractCharacterAnimationController();
    AbstractCharacterAnimationController(const AbstractCharacterAnimationController& other);

    int CurrentPriority() const { return currentPriority; }
    const std::string& CurrentAnimatorState() const { return currentAnimatorState; }
    const CharacterAnimationAction& CurrentAction() const { return *currentAction; }
    const ActionPtr& CurrentActionPtr() const { return currentAction; }
    bool CurrentKeepEndFrame() const { return currentKeepEndFrame; }
    bool ScaleByVelocity() const { return scaleByVelocity; }
    float AimIKWeight() const { return aimIKWeight; }
    Platform::Core::Transform* AimTarget() const { return aimIKTarget; }
    const std::vector<ActionPtr>& Actions() const { return AllActions; }
    // The held action at a priority, or null.
    const PriorityEntry* EntryAt(int priority) const;

    bool IsReadyToAction() const override;
    bool AimIKEnabled() const override { return aimIKEnabled; }
    bool AimIKActive() const override { return AimIKEnabled() && AimIKAcceptable(); }
    bool AimIKAcceptable() const override { return currentAction->AimIKAcceptable(); }
    Platform::Reactive::Observable<std::string> OnStateChanged() const override;
    std::string CurrentActionId() const override { return currentActionId.Value(); }
    bool ForwardMove() const override { return currentAction->ForwardMoveOnly; }
    bool IsExclusiveAction() const override { return currentAction->IsExclusiveAction; }
    bool IsCurrentActionEnd() const override;
    bool IsBreathEnabled() const override { return isBreathEnabled; }

    void ResetPriority(int priority) override;
    void ResetPriorityLessThan(int priority) override;
    void ClearPriority() override;
    void DisableAimIK() override;
    void EnableAimIK() override;
    void Focus(Platform::Math::Vector3 aimingTarget) override;
    void SetWeapon(AbstractWeapon* weapon) override;
    void SetIKCrampWeight(float f);

    int ExecutionOrder() const override { return Platform::Core::ExecutionOrder::ControllerIK; }
    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void SetIsBreathEnabled(bool value) override { isBreathEnabled = value; }

    // The arbitration step: returns nothing, refusals and waits change as documented in the source.
    void StartAction(ActionPtr action, bool keepEndFrame, bool immediately = false, bool offset = false,
                     float fixedTimeOffset = 0.0f);
    // Ends the action only when it is the very record held at its priority.
    void EndAction(const ActionPtr& action);
    void SetAnimationSpeed(float speed);

    void OnEnable() override;
    void OnDisable() override;
    // The per-frame step: the look-at weight.
    void Update() override;
    // After the animation update: aim weight and axis, readiness, the end of a non-held action.
    void LateUpdate() override;

private:
    // Reused every frame a cross-fade runs.
    std::vector<Platform::Animation::AnimatorClipInfo> clipBuffer;

    void UpdateAimIKWeight();
    bool AnimatorActive() const;
    // Shows or hides the held weapon's model.
    void ApplyWeaponVisibility(bool hide);
};

}  // namespace Orvik::Battle
