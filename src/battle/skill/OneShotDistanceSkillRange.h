/*
 * Declares a range whose public fields are settings read during the attach, while the private ones
 * hold the state of a single run.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Picks the characters near the owner once, at the attach, and keeps them to the end.
class OneShotDistanceSkillRange : public AbstractSkillRange {
public:
    enum class SkillTarget : std::int32_t { Ally = 0, Enemy = 1 };

    bool ignoreSelf = false;
    bool ignoreDying = false;
    SkillTarget skillTarget = SkillTarget::Ally;
    float maxDistance = 0.0f;
    // 0 or less keeps every match; otherwise only this many of the nearest are kept.
    std::int32_t maxCharacterNum = 0;

    OneShotDistanceSkillRange() = default;
    // Takes the settings only: a copy starts without owner or targets and undisposed, so it makes
    // its own pick when attached.
    OneShotDistanceSkillRange(const OneShotDistanceSkillRange& other)
        : AbstractSkillRange(other),
          ignoreSelf(other.ignoreSelf),
          ignoreDying(other.ignoreDying),
          skillTarget(other.skillTarget),
          maxDistance(other.maxDistance),
          maxCharacterNum(other.maxCharacterNum) {}

    void Attach(CharacterBehaviour* owner) override;
    void Dispose() override;

private:
    Platform::Core::Ref<CharacterBehaviour> Owner;
    std::vector<Platform::Core::Ref<CharacterBehaviour>> targets;
    // Set by the first Dispose and never cleared; it blocks later attaches and a second release.
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
