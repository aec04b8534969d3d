/*
 * Announces one character on Attach and lets the same one go on Dispose. Nothing is followed in
 * between, so a later change of the owner's detected target has no effect.
 */
#pragma once
#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Reaches the possession candidate the owner detected at the attach.
class TargetDetectionSkillRange : public AbstractSkillRange {
public:
    TargetDetectionSkillRange() = default;
    TargetDetectionSkillRange(const TargetDetectionSkillRange& other) : AbstractSkillRange(other) {}

    void Attach(CharacterBehaviour* owner) override {
        auto* target = owner ? owner->KillerDetectTarget() : nullptr;
        if (!target) return;
        // Stored before the event, so that a subscriber that disposes this range at once still
        // gets the matching onExit.
        Target = target;
        onEnter.OnNext(target);
    }
    void Dispose() override {
        if (isDisposed) return;
        isDisposed = true;
        // Empty if nothing was detected at the attach, and then no onExit is sent.
        if (auto* target = Target.get()) onExit.OnNext(target);
    }

private:
    Platform::Core::Ref<CharacterBehaviour> Target;
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
