/*
 * Splits the work between physics callbacks, which gather candidates, and Update, which judges
 * their state every frame. That way a character that is injured while already inside is noticed
 * without entering again.
 */
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Reaches the OWNER while at least one qualifying character stands in the template's trigger sphere.
class SphereTriggerSkillRange : public AbstractSkillRange {
public:
    enum class SkillTarget : std::int32_t { Ally = 0, Enemy = 1 };
    // None asks for no state, so being a candidate is enough.
    enum class SkillTargetState : std::int32_t { None = 0, Injured = 1, Dying = 2 };

    SkillTarget skillTarget = SkillTarget::Ally;
    SkillTargetState skillTargetState = SkillTargetState::None;

    SphereTriggerSkillRange() = default;
    // Copies the two settings only; the copy has no owner, candidates or targets and is not
    // disposed.
    SphereTriggerSkillRange(const SphereTriggerSkillRange& other)
        : AbstractSkillRange(other), skillTarget(other.skillTarget), skillTargetState(other.skillTargetState) {}

    void Attach(CharacterBehaviour* owner) override { Owner = owner; }
    void Dispose() override;
    // Follows the state of every candidate in the sphere.
    void UpdateTargets();

protected:
    void Update() override { UpdateTargets(); }
    void OnTriggerEnter(Platform::Physics::Collider* other) override;
    void OnTriggerExit(Platform::Physics::Collider* other) override;
    void OnDestroy() override { Dispose(); }

private:
    CharacterBehaviour* Candidate(Platform::Physics::Collider* other) const;
    bool MeetsState(CharacterBehaviour& character) const;
    void Lose(int id);

    Platform::Core::Ref<CharacterBehaviour> Owner;
    // One entry per collider that entered, so a character may appear more than once.
    std::vector<Platform::Core::Ref<CharacterBehaviour>> candidates;
    // The characters now keeping the owner reached, keyed by instance id, so each counts once
    // however many colliders it has inside.
    std::map<int, Platform::Core::Ref<CharacterBehaviour>> targets;
    bool isDisposed = false;
};

}  // namespace Orvik::Battle
