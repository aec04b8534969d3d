/*
 * Puts one line of text up and counts it down. Entering a skill writes the text, plays the in
 * state and refills the countdown; the frame update drains it and plays the out state once.
 */
#include "src/battle/hud/widgets/NameLog.h"

#include "platform/core/Time.h"

namespace Orvik::Battle {

void NameLog::RemapReferences(const Platform::Core::CloneMap& map) {
    animationPlayer = map.Map(animationPlayer.get());
    actionText = map.Map(actionText.get());
}

void NameLog::EnterSkill(const SkillEnterInformation& info, bool isOwner) {
    if (auto* text = actionText.get()) text->SetText(isOwner ? info.DisplayName : info.ActivationMessage);
    if (auto* animation = animationPlayer.get()) animation->Play("Action_In");
    isShowActionLog = true;
    // Entering again while a line is up restarts the full time: with 5 seconds set and 2 left, it
    // goes back to 5.
    timeElapased = showActionLogSec;
}

void NameLog::ExitSkill(const SkillEnterInformation&) {}

void NameLog::Update() {
    if (!isShowActionLog) return;
    timeElapased -= Platform::Core::Time::deltaTime();
    if (timeElapased > 0.0f) return;
    isShowActionLog = false;
    if (auto* animation = animationPlayer.get()) animation->Play("Action_Out");
}

}  // namespace Orvik::Battle
