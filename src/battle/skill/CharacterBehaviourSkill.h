#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/skill/InGameSkill.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class CharacterInitializationParameter;

// The skills of one character, a component added to the character at initialisation.
class CharacterBehaviourSkill : public Platform::Core::Behaviour {
public:
    CharacterBehaviourSkill() = default;
    CharacterBehaviourSkill(const CharacterBehaviourSkill& other) : Behaviour(other) {}

    // Completes when the character's skills are set up.
    Platform::Async::Task<> Initialize(CharacterBehaviour* owner, const CharacterInitializationParameter& arg);
    CharacterBehaviour* Owner() const { return owner_; }

    // Adds a skill; the first active one becomes ActiveSkill.
    void Add(std::shared_ptr<InGameSkill> skill);
    // The skill whose master record has that id.
    bool TryGet(const std::string& skillMasterId, std::shared_ptr<InGameSkill>& skill) const;
    const std::shared_ptr<InGameSkill>& ActiveSkill() const { return activeSkill_; }
    const std::vector<std::shared_ptr<InGameSkill>>& Skills() const { return skills_; }

    Platform::Reactive::Subject<Platform::Reactive::Unit> onActiveSkillAction;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onDyingSkillAction;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnActiveSkillAction() const { return onActiveSkillAction; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDyingSkillAction() const { return onDyingSkillAction; }

private:
    CharacterBehaviour* owner_ = nullptr;
    std::vector<std::shared_ptr<InGameSkill>> skills_;
    std::shared_ptr<InGameSkill> activeSkill_;
};

}  // namespace Orvik::Battle
