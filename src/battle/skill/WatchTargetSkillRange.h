/*
 * Fixes its target once, on Attach, and pairs that onEnter with one onExit on Dispose. If the
 * owner looks elsewhere later, the target stays the same.
 */
#pragma once
#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Reaches the character the owner watched at the attach.
class WatchTargetSkillRange : public AbstractSkillRange {
public:
    WatchTargetSkillRange() = default;
    // Copies the base part only, so a copy has no owner or target and is not disposed.
    WatchTargetSkillRange(const WatchTargetSkillRange& other) : AbstractSkillRange(other) {}

    void Attach(CharacterBehaviour* owner) override {
        Owner = owner;
        Target = owner ? owner->WatchTarget() : nullptr;
        if (auto* target = Target.get()) onEnter.OnNext(target);
    }
    void Dispose() override {
        if (isDisposed) return;
        isDisposed = true;
        if (auto* target = Target.get()) onExit.OnNext(target);
    }

protected:
    // Destruction ends the range too; isDisposed keeps onExit from being sent twice if Dispose was
    // called before.
    void OnDestroy() override { Dispose(); }

private:
    Platform::Core::Ref<CharacterBehaviour> Owner;
    Platform::Core::Ref<CharacterBehaviour> Target;
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
