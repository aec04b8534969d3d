#pragma once
#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/CharacterMoveAnimationActionComposite.h"
#include "src/battle/body/IAttackerAnimationController.h"
#include "src/battle/body/IBasicActionAnimationController.h"
#include "src/battle/body/IRunnerAnimationController.h"
#include "src/battle/body/RunnerActionEventType.h"

namespace Orvik {
class AssetLoader;
}

namespace Orvik::Battle {

// The animation of walking mobs: idle with an occasional variation, walking forward or back,
// running, the dying pose, jumping, a three-step melee, damage and a skill. Beside the actions it
// reports a coarse movement event (none, walk, run) for the mob's movement voice.
class RunnerAnimationController : public AbstractCharacterAnimationController,
                                  public IBasicActionAnimationController,
                                  public IRunnerAnimationController,
                                  public IAttackerAnimationController {
public:
    static constexpr float KilometresPerHourToMetresPerSecond = 0.2777778f;

    // Set on the template.
    ActionPtr idleAction, idleVariationAction;
    Platform::Math::Vector2 idleVariationWaitTime{2.0f, 10.0f};  // (minimum, maximum) seconds
    CharacterMoveAnimationActionComposite walkActionComposite;    // Move picks only Forward and Back
    ActionPtr runAction;
    ActionPtr dyingIdleAction, dyingWalkAction;  // the dying walk is reached only by SetStateById
    ActionPtr jumpAction;                        // also the fall
    ActionPtr meleeAction1, meleeAction2, meleeAction3;
    ActionPtr damageAction, skillAction;
    float runSpeedBase = 30.0f;       // km/h
    float runSpeedThreshold = 5.0f;   // km/h: from here on moving counts as running
    Platform::Math::Vector2 runSpeedScaleRange{0.9f, 2.0f};
    float walkSpeedBase = 3.0f;       // km/h
    Platform::Math::Vector2 walkSpeedScaleRange{0.2f, 2.5f};

private:
    std::unique_ptr<AssetLoader> assetLoader;  // loads nothing; kept for the controller's lifetime
    Platform::Reactive::ReactiveProperty<RunnerActionEventType> runnerActionEvent{RunnerActionEventType::None};
    float currentBaseSpeed = 1.0f;  // m/s
    Platform::Math::Vector2 currentScaleRange{1.0f, 1.0f};
    float idleVariationChangeAt = 0.0f;  // game time from which the next variation may start

public:
    RunnerAnimationController();
    RunnerAnimationController(const RunnerAnimationController& other);
    ~RunnerAnimationController() override;

    // The current event on subscription, then each change to a different one.
    Platform::Reactive::Observable<RunnerActionEventType> OnRunnerActionEvent() const { return runnerActionEvent; }
    float CurrentBaseSpeed() const { return currentBaseSpeed; }
    Platform::Math::Vector2 CurrentScaleRange() const { return currentScaleRange; }
    float IdleVariationChangeAt() const { return idleVariationChangeAt; }

    void SetStateById(const std::string& animationStateId) override;
    // The body's horizontal velocity in its own frame, whenever the body's velocity is set.
    void UpdateHorizontalVelocity(Platform::Math::Vector3 horizontalVelocity);

    // IRunnerAnimationController
    void Idle(CharacterMovement characterMovement) override;
    void Move(CharacterMovement characterMovement, Platform::Math::Vector3 localHorizontalVelocity, bool aiming) override;
    void Jump() override;
    void JumpFall() override;
    void Land() override;
    // IBasicActionAnimationController
    void Skill() override;
    void Dying() override;
    // IAttackerAnimationController
    void Melee(int index) override;
    void MeleeEnd() override;

    void DieIdle();

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SelectScaleRange(const CharacterAnimationAction& action);
    ActionPtr ChooseIdle();
};

}  // namespace Orvik::Battle
