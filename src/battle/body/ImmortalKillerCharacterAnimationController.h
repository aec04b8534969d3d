#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/CharacterMoveAnimationActionComposite.h"
#include "src/battle/body/IAttackerAnimationController.h"
#include "src/battle/body/IBasicActionAnimationController.h"
#include "src/battle/body/IKillerActionAnimationController.h"
#include "src/battle/body/IStunAnimationController.h"

namespace Orvik::Battle {

// The immortal killer's animation: it walks or runs forward whatever its direction, rises and
// falls, and has melee, stun, skill and psychology actions. Going down plays the stun.
class ImmortalKillerCharacterAnimationController : public AbstractCharacterAnimationController,
                                                   public IBasicActionAnimationController,
                                                   public IKillerActionAnimationController,
                                                   public IAttackerAnimationController,
                                                   public IStunAnimationController {
public:
    static constexpr float KmhToMetresPerSecond = 0.2777778f;

    // Set on the template.
    ActionPtr psychologyAction, idleAction, riseAction, fallAction, meleeAction, skillAction, stunAction, poseAction;
    CharacterMoveAnimationActionComposite walkActions, runActions;  // only Forward is chosen
    float walkSpeedBase = 3.0f;  // km/h
    Platform::Math::Vector2 walkSpeedScaleRange{0.2f, 2.5f};
    float runSpeedBase = 3.0f;  // km/h
    Platform::Math::Vector2 runSpeedScaleRange{0.2f, 2.5f};
    float runSpeedThreshold = 3.0f;   // km/h, horizontal
    float riseSpeedThreshold = 1.0f;  // km/h
    float fallSpeedThreshold = 1.0f;  // km/h

private:
    float currentBaseSpeed = 1.0f;  // m/s
    Platform::Math::Vector2 currentScaleRange{1.0f, 1.0f};

public:
    ImmortalKillerCharacterAnimationController() = default;
    ImmortalKillerCharacterAnimationController(const ImmortalKillerCharacterAnimationController& other);

    float CurrentBaseSpeed() const { return currentBaseSpeed; }
    Platform::Math::Vector2 CurrentScaleRange() const { return currentScaleRange; }

    void Idle();
    void Pose();
    // The velocity in the body's frame.
    void Move(Platform::Math::Vector3 localVelocity);
    // The playback speed only; what plays stays.
    void UpdateVelocity(Platform::Math::Vector3 localVelocity);
    void SetStateById(const std::string& animationStateId) override;

    // IBasicActionAnimationController
    void Skill() override;
    void Dying() override;
    // IKillerActionAnimationController
    void Psychology() override;
    // IAttackerAnimationController; the index is not consulted.
    void Melee(int index) override;
    void MeleeEnd() override;
    // IStunAnimationController
    void Stun() override;
    void StunEnd() override;

protected:
    void Awake() override;

private:
    void SelectScaleRange(const CharacterAnimationAction& action);
    void StartMove(const ActionPtr& action, const Platform::Math::Vector3& localVelocity);
    bool Rising(const Platform::Math::Vector3& v) const;
    bool Falling(const Platform::Math::Vector3& v) const;
};

}  // namespace Orvik::Battle
