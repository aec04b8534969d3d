/*
 * Declares a sphere range that runs one query per attach and gives its characters back on Dispose
 * or on destruction.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Picks the characters whose colliders overlap a sphere around the range once, at the attach.
class OnshotSphereSkillRange : public AbstractSkillRange {
public:
    enum class SkillTarget : std::int32_t { Ally = 0, Enemy = 1 };

    float radius = 0.0f;
    SkillTarget skillTarget = SkillTarget::Ally;

    OnshotSphereSkillRange() = default;
    // Owner, targets and the disposed flag keep their defaults, so a copy holds none of the
    // source's characters.
    OnshotSphereSkillRange(const OnshotSphereSkillRange& other)
        : AbstractSkillRange(other), radius(other.radius), skillTarget(other.skillTarget) {}

    void Attach(CharacterBehaviour* owner) override;
    void Dispose() override;

protected:
    // After an explicit Dispose this does nothing, as the flag is already set.
    void OnDestroy() override { Dispose(); }

private:
    Platform::Core::Ref<CharacterBehaviour> Owner;
    std::vector<Platform::Core::Ref<CharacterBehaviour>> targets;
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
