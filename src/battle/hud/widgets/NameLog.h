#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/skill/SkillEnterInformation.h"

namespace Orvik::Battle {

// A short action line on a status item: the skill's name for its owner, its activation message for
// the others, shown for a few seconds after the latest enter event.
class NameLog : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::SimpleAnimation> animationPlayer;  // "Action_In", "Action_Out"
    Platform::Core::Ref<Platform::UI::Text> actionText;
    float showActionLogSec = 5.0f;

    bool isShowActionLog = false;
    float timeElapased = 0.0f;  // seconds left of the shown line

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void EnterSkill(const SkillEnterInformation& info, bool isOwner);
    // The line stays until its time runs out.
    void ExitSkill(const SkillEnterInformation& info);

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
