/*
 * Declares the controller that turns a survivor's game events into animator actions.
 * SurvivorCharacterBody drives it: one-off calls such as Shot, Melee or MedicalStart ask for an
 * action, UpdateHorizontalVelocity feeds it the movement speed, and SwitchAnimationController
 * picks the set for the held item. The public fields are authored data that
 * SurvivorAnimationControllerTemplate fills before the controller wakes; the private ones are
 * state for a single running instance. Loading the override sets is a task, so a switch can be
 * asked for before the sets are in.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/math/Vector2.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/CharacterMoveAnimationActionComposite.h"
#include "src/battle/body/IAttackerAnimationController.h"
#include "src/battle/body/IBasicActionAnimationController.h"
#include "src/battle/body/IRunnerAnimationController.h"
#include "src/battle/body/IShooterAnimationController.h"
#include "src/battle/body/ISurvivorActionAnimationController.h"
#include "src/battle/skill/RecoilParameter.h"
#include "src/battle/skill/SurvivorMotionType.h"

namespace Platform::Animation {
class RuntimeAnimatorController;
}
namespace Platform::IK {
class IKSolverAim;
}
namespace Orvik {
class AssetLoader;
}
namespace Orvik::InGame {
class StaggerTimer;
}

namespace Orvik::Battle {

// The survivor's animation: walking, running, sneaking, crawling, jumping, melee and shooting,
// the work and damage actions, a light-stagger overlay layer, an idle variation after a random
// wait, aimed movement by direction, and one animator override set per held-item motion type,
// loaded when the character starts.
class SurvivorAnimationController : public AbstractCharacterAnimationController,
                                    public IBasicActionAnimationController,
                                    public ISurvivorActionAnimationController,
                                    public IRunnerAnimationController,
                                    public IAttackerAnimationController,
                                    public IShooterAnimationController {
public:
    // Set on the template.
    ActionPtr idleAction, idleVariationAction;
    Platform::Math::Vector2 idleVariationWaitTime{2.0f, 10.0f};  // (minimum, maximum) seconds
    ActionPtr walkAction, runAction;
    // Held by value, unlike the single actions around them: a composite carries four directional
    // states and is filled in place by the template.
    CharacterMoveAnimationActionComposite aimingWalkActions, aimingRunActions;
    ActionPtr sneakIdleAction, sneakWalkAction;
    ActionPtr dyingIdleAction, dyingWalkAction;
    ActionPtr jumpAction, jumpFallAction, landAction;
    ActionPtr shotAction;
    ActionPtr meleeAction1, meleeAction2, meleeAction3;
    ActionPtr damageAction;
    ActionPtr skillAction;
    ActionPtr medicalAction, examineAction;
    ActionPtr falldownAction, getupAction;
    ActionPtr loseAction, poseAction;
    // One asset for each SurvivorMotionType value. A new motion type needs a field here, a case in
    // ControllerAsset and a path in the template.
    Platform::Assets::AssetReference noneControllerAsset, medicalKitControllerAsset, katanaControllerAsset,
        handGunControllerAsset, shotGunControllerAsset, grenadeLauncherControllerAsset, rifleControllerAsset;
    // Must match a layer name in the animator controller, since the layer is known here by name
    // and its index is kept separately.
    std::string lightStaggerAnimationLayerName = "Stagger";
    float runSpeedBase = 30.0f;       // km/h
    float runSpeedThreshold = 5.0f;   // km/h
    // A (minimum, maximum) pair of scale factors, not speeds; the walk and sneak ranges below have
    // the same form.
    Platform::Math::Vector2 runSpeedScaleRange{0.9f, 2.0f};
    float walkSpeedBase = 3.0f;
    Platform::Math::Vector2 walkSpeedScaleRange{0.2f, 2.5f};
    float sneakSpeedBase = 1.0f;
    Platform::Math::Vector2 sneakSpeedScaleRange{0.2f, 2.0f};

private:
    std::unique_ptr<AssetLoader> assetLoader;
    std::unique_ptr<InGame::StaggerTimer> lightStaggerTimer;
    // Keyed by motion type, so a type has at most one entry. The controllers are shared as const
    // and can't be altered through this map.
    std::map<SurvivorMotionType, std::shared_ptr<const Platform::Animation::RuntimeAnimatorController>>
        animatorOverrideControllersCache;
    // Base speed and scale range belong together. The defaults, 1.0 and (1, 1), leave no room for
    // scaling until another pair is set.
    float currentBaseSpeed = 1.0f;
    Platform::Math::Vector2 currentScaleRange{1.0f, 1.0f};
    float idleVariationChangeAt = 0.0f;
    // No valid layer has index -1, so it stands for no layer until one is set.
    int lightStaggerAnimationLayerIndex = -1;
    Platform::IK::IKSolverAim* iKSolver = nullptr;
    // The switch last asked for while the sets were still loading; applied once they are in.
    std::optional<SurvivorMotionType> requestedMotionType;
    bool loaded = false;

public:
    SurvivorAnimationController();
    // Declared by hand because the unique_ptr members rule out an implicit copy.
    SurvivorAnimationController(const SurvivorAnimationController& other);
    // Defined out of line: AssetLoader and StaggerTimer are only forward-declared here, and
    // unique_ptr needs the full types to delete them.
    ~SurvivorAnimationController() override;

    bool IsShooting() const;
    bool IsMeleeing() const;
    bool IsJumping() const;
    // True once every override set is in (or the load failed part way: false then).
    bool OverrideSetsLoaded() const { return loaded; }
    float LightStaggerWeight() const;
    float CurrentBaseSpeed() const { return currentBaseSpeed; }
    Platform::Math::Vector2 CurrentScaleRange() const { return currentScaleRange; }

    void SetStateById(const std::string& animationStateId) override;
    void SwitchAnimationController(SurvivorMotionType type);
    // Takes the length of the horizontal velocity, which the body computes with the vertical part
    // set to zero.
    void UpdateHorizontalVelocity(float horizontalVelocity);

    // IBasicActionAnimationController
    void Skill() override;
    void Dying() override;
    // ISurvivorActionAnimationController
    void MedicalStart() override;
    void MedicalEnd() override;
    void ExamineStart() override;
    void ExamineEnd() override;
    void HeavyStaggerStart() override;
    void HeavyStaggerEnd() override;
    // The duration is in seconds. The body's damage handler calls this only for durations above
    // zero.
    void PlayLightStagger(float duration) override;
    void Offensive() override;
    void Falldown() override;
    void GetUp() override;
    // IRunnerAnimationController
    void Idle(CharacterMovement characterMovement) override;
    void Move(CharacterMovement characterMovement, Platform::Math::Vector3 localHorizontalVelocity, bool aiming) override;
    void Jump() override;
    void JumpFall() override;
    void Land() override;
    // IAttackerAnimationController
    void Melee(int index) override;
    void MeleeEnd() override;
    // IShooterAnimationController
    void Shot() override;

    void SneakIdle();
    void DieIdle();
    void Lose();
    void Pose();
    void PauseIK(const RecoilParameter& recoilParameter);

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const Platform::Assets::AssetReference& ControllerAsset(SurvivorMotionType type) const;
    Platform::Async::Task<> LoadOverrideControllers();
    void SelectScaleRange(const CharacterAnimationAction& action);
    ActionPtr ChooseIdle() const;
    ActionPtr AimedMove(Platform::Math::Vector3 velocity, float speed) const;
    // Compares pointers, not ids or states. The null test matters when nothing plays: an unset
    // action would otherwise equal an empty currentAction and count as playing.
    bool IsCurrent(const ActionPtr& action) const { return action && action == currentAction; }
};

}  // namespace Orvik::Battle
