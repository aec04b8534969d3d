#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "src/battle/skill/AbstractSkillRange.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Reaches the characters the owner sees in front of it, kept up to date every fixed step.
class ConeSkillRange : public AbstractSkillRange {
public:
    enum class SkillTarget : std::int32_t { Ally = 0, Enemy = 1 };

    SkillTarget skillTarget = SkillTarget::Ally;
    float distance = 0.0f;
    // The whole opening in degrees; a character must be strictly inside half of it.
    float angle = 0.0f;
    bool isSearchableStealth = true;
    bool isUseSkillTargetCharacterFilter = false;
    SkillTargetCharacterFilter skillTargetCharacterFilter;
    // Reach and opening from the owner's eye instead of `distance` and `angle`.
    bool isUseOwnerEye = false;

    ConeSkillRange() = default;
    ConeSkillRange(const ConeSkillRange& other);

    void Attach(CharacterBehaviour* owner) override;
    void Dispose() override;
    void UpdateTargets();
    // The unsigned angle between two directions, 0 when either is too short to measure.
    static float AngleBetween(const Platform::Math::Vector3& from, const Platform::Math::Vector3& to);

protected:
    void FixedUpdate() override { UpdateTargets(); }

private:
    bool IsMember(CharacterBehaviour& owner, CharacterBehaviour& character) const;

    Platform::Core::Ref<CharacterBehaviour> Owner;
    HeldMembers targets;
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
