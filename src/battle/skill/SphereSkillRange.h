/*
 * Keeps the settings of a template apart from the state of a running range: copies take the first
 * and start the second afresh. Colliders count only between Attach and Dispose.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillRange.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Reaches the characters inside the template's trigger sphere, once per collider that entered it.
class SphereSkillRange : public AbstractSkillRange {
public:
    enum class SkillTarget : std::int32_t { Ally = 0, Enemy = 1, Both = 2 };

    SkillTarget skillTarget = SkillTarget::Ally;
    SkillTargetCharacterFilter filter;

    SphereSkillRange() = default;
    // Leaves out Owner, targets and isDisposed on purpose: a copy made from a used range starts
    // unattached, empty and live.
    SphereSkillRange(const SphereSkillRange& other)
        : AbstractSkillRange(other), skillTarget(other.skillTarget), filter(other.filter) {}

    void Attach(CharacterBehaviour* owner) override { Owner = owner; }
    void Dispose() override;

protected:
    void OnTriggerEnter(Platform::Physics::Collider* other) override;
    void OnTriggerExit(Platform::Physics::Collider* other) override;
    void OnDestroy() override { Dispose(); }

private:
    CharacterBehaviour* Passing(Platform::Physics::Collider* other) const;

    Platform::Core::Ref<CharacterBehaviour> Owner;
    // Holds the same character once per collider inside, so its size is not a count of characters.
    std::vector<Platform::Core::Ref<CharacterBehaviour>> targets;
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
