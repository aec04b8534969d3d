#include "src/battle/skill/CharacterBehaviourSkill.h"

#include <utility>

namespace Orvik::Battle {

Platform::Async::Task<> CharacterBehaviourSkill::Initialize(CharacterBehaviour* owner,
                                                            const CharacterInitializationParameter& /*arg*/) {
    owner_ = owner;
    co_return;
}

void CharacterBehaviourSkill::Add(std::shared_ptr<InGameSkill> skill) {
    if (!skill) return;
    if (!activeSkill_ && skill->IsActiveSkill()) activeSkill_ = skill;
    skills_.push_back(std::move(skill));
}

bool CharacterBehaviourSkill::TryGet(const std::string& skillMasterId, std::shared_ptr<InGameSkill>& skill) const {
    for (const auto& candidate : skills_)
        if (candidate->MasterId() == skillMasterId) {
            skill = candidate;
            return true;
        }
    return false;
}

}  // namespace Orvik::Battle
