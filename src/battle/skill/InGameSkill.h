#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Orvik::MasterData {
class SkillMasterData;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// How the body moves while a character's active skill runs.
enum class ActiveSkillMotionType : std::int32_t {
    None = 0,
    SkillMotion = 1,
    ApproachTerminal = 2,
    BeforeTimeline = 3,
    AfterTimeline = 4,
    AttackSkill = 5,
};

// One skill of a character in battle.
class InGameSkill {
public:
    InGameSkill(CharacterBehaviour* owner, std::shared_ptr<const MasterData::SkillMasterData> master,
                std::int32_t level);

    // The skill master record's id, the skill's id on the wire.
    const std::string& MasterId() const { return masterId_; }
    std::int32_t Level() const { return level_; }
    CharacterBehaviour* Owner() const { return owner_; }

    // Fired by the skill button.
    bool IsActiveSkill() const { return isActiveSkill; }
    // Shown to the others when the skill fires.
    const std::string& ActivationMessage() const { return activationMessage; }
    Battle::ActiveSkillMotionType ActiveSkillMotionType() const { return activeSkillMotionType; }

    // Fires the skill once (see the source for the rules).
    void InvokeSkill();

    // Uses left of a usage-limited skill.
    std::int32_t RemainingUses() const { return remainingUses; }
    // Game time of the last invocation, negative before the first.
    double LastInvokedTime() const { return lastInvokedTime_; }
    // Set when an invocation found the owner down although the skill needs it alive.
    bool OwnerMarkedDying() const { return ownerMarkedDying_; }
    // Each invocation that fired.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInvoked() const { return onInvoked_; }

    // Set up from the skill's effects.
    bool isActiveSkill = false;
    std::string activationMessage;
    Battle::ActiveSkillMotionType activeSkillMotionType = Battle::ActiveSkillMotionType::None;
    bool availableOnlyWhileAlive = true;
    bool usageLimited = false;
    std::int32_t remainingUses = 0;

private:
    CharacterBehaviour* owner_ = nullptr;
    std::shared_ptr<const MasterData::SkillMasterData> master_;
    std::string masterId_;
    std::int32_t level_ = 1;
    double lastInvokedTime_ = -1.0;
    bool ownerMarkedDying_ = false;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onInvoked_;
};

}  // namespace Orvik::Battle
