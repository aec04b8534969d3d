#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/CharacterFloatingMoveAnimationActionComposite.h"
#include "src/battle/body/CharacterMoveAnimationActionComposite.h"
#include "src/battle/body/IBasicActionAnimationController.h"

namespace Orvik::Battle {

// The animation of floating mobs (and, through its subclass, of the killer): a quiet mode that
// walks along the ground with its own idle, start and end actions, and a floating mode whose
// composite picks forward, back, rise or down from the velocity. The playback speed follows the
// velocity within the range of the movement kind playing.
class FloaterCharacterAnimationController : public AbstractCharacterAnimationController,
                                            public IBasicActionAnimationController {
public:
    static constexpr float KmhToMetresPerSecond = 0.2777778f;

    // Set on the template.
    ActionPtr quietIdleAction, quietStartAction, quietEndAction;
    CharacterMoveAnimationActionComposite walkActionComposite;  // Forward and Back are used
    ActionPtr dyingAction, idleAction;
    CharacterFloatingMoveAnimationActionComposite moveActionComposite;
    ActionPtr damageAction, skillAction, poseAction;
    float walkSpeedBase = 3.0f;  // km/h
    Platform::Math::Vector2 walkSpeedScaleRange{0.2f, 2.5f};
    float moveSpeedBase = 3.0f;  // km/h
    Platform::Math::Vector2 moveSpeedScaleRange{0.2f, 2.5f};

protected:
    float currentBaseSpeed = 1.0f;  // m/s
    Platform::Math::Vector2 currentScaleRange{1.0f, 1.0f};

public:
    FloaterCharacterAnimationController() = default;
    // The copy gets records of its own, so that record identity is per body.
    FloaterCharacterAnimationController(const FloaterCharacterAnimationController& other);

    float CurrentBaseSpeed() const { return currentBaseSpeed; }
    Platform::Math::Vector2 CurrentScaleRange() const { return currentScaleRange; }

    void QuietIdle();
    void QuietStart();
    void QuietEnd();
    void Idle();
    void Pose();
    // The horizontal velocity in the body's frame.
    void QuietMove(Platform::Math::Vector3 localHorizontalVelocity);
    // The velocity in the body's frame.
    void Move(Platform::Math::Vector3 localVelocity);
    // The playback speed only; what plays stays.
    void UpdateVelocity(Platform::Math::Vector3 velocity);
    void SetStateById(const std::string& animationStateId) override;

    // IBasicActionAnimationController
    void Skill() override;
    void Dying() override;

protected:
    void Awake() override;

    void SelectScaleRange(const CharacterAnimationAction& action);
    void ApplyQuietSpeed(const Platform::Math::Vector3& velocity);
    void ApplyFloatingSpeed(const Platform::Math::Vector3& velocity);
    // Clears the held actions, starts the action and selects its range.
    void StartById(const ActionPtr& action);
};

}  // namespace Orvik::Battle
