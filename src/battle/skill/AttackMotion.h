#pragma once
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "src/battle/skill/AttackSubHit.h"
#include "src/battle/skill/FireEffectWithTime.h"
#include "src/battle/skill/HitGenerationPointType.h"

namespace Orvik::Battle {

// One motion of a melee chain: its lunge, its hit windows and its effects. Times count from the
// motion's start.
struct AttackMotion {
    Battle::HitGenerationPointType hitGenerationPointType = Battle::HitGenerationPointType::Weapon;
    // Cool time after the start before the next motion may start.
    float interval = 0.0f;
    // Window after the start in which a press continues the chain.
    float chainPeriod = 0.0f;
    // Lunge over normalised time: horizontal share of motionDist, and metres up.
    Platform::Animation::AnimationCurve motionCurve;
    Platform::Animation::AnimationCurve verticalMotionCurve;
    float motionDist = 3.0f;
    float motionPeriod = 0.5f;
    float hitStartTime = 0.0f;
    float hitEndTime = 0.0f;
    // Local to the attack direction.
    Platform::Math::Vector3 offset;
    // Degrees of steering per unit of motion.
    float stickSensitivity = 0.0f;
    std::vector<AttackSubHit> subHits;

    const std::vector<FireEffectWithTime>& FireEffects() const { return fireEffects; }
    std::vector<FireEffectWithTime> fireEffects;
};

}  // namespace Orvik::Battle
