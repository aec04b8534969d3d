#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Reaches the characters near the owner, kept up to date every frame.
class DistanceSkillRange : public AbstractSkillRange {
public:
    enum class SkillTarget : std::int32_t { Ally = 0, Enemy = 1 };

    bool ignoreSelf = false;
    bool onlyPassInjured = false;
    bool ignoreDying = false;
    bool ignoreStealth = false;
    SkillTarget skillTarget = SkillTarget::Ally;
    // No limit when 0 or less.
    float maxDistance = 0.0f;
    // No limit when 0 or less; otherwise the nearest, ties in the environment's order.
    std::int32_t maxCharacterNum = 0;

    DistanceSkillRange() = default;
    DistanceSkillRange(const DistanceSkillRange& other);

    void Attach(CharacterBehaviour* owner) override;
    void Dispose() override;
    // Applies the difference between the members and the characters that qualify now.
    void UpdateTargets();

protected:
    void Update() override { UpdateTargets(); }

private:
    bool IsCandidate(CharacterBehaviour& owner, CharacterBehaviour& character) const;

    Platform::Core::Ref<CharacterBehaviour> Owner;
    HeldMembers targets;
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
