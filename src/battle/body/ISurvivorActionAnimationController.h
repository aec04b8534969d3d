/*
 * Abstract contract that mixes start and end pairs, for medical work, examining and the heavy
 * stagger, with single calls, of which only the light stagger is given a duration.
 */
#pragma once

namespace Orvik::Battle {

// The survivor's work and damage actions.
class ISurvivorActionAnimationController {
public:
    virtual ~ISurvivorActionAnimationController() = default;
    virtual void MedicalStart() = 0;
    virtual void MedicalEnd() = 0;
    virtual void ExamineStart() = 0;
    virtual void ExamineEnd() = 0;
    virtual void HeavyStaggerStart() = 0;
    virtual void HeavyStaggerEnd() = 0;
    virtual void PlayLightStagger(float duration) = 0;
    virtual void Offensive() = 0;
    virtual void Falldown() = 0;
    virtual void GetUp() = 0;
};

}  // namespace Orvik::Battle
