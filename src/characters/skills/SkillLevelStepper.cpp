/*
 * Lets the player pick a target level for a skill and shows what reaching it costs. The buttons
 * and SetModel pass through SetTargetLevel, which limits the value; the targetLevel property then
 * notifies ChangeLevel, which redraws the level, the buttons and the cost. The drawing therefore
 * follows the property and is not called directly.
 */
#include "src/characters/skills/SkillLevelStepper.h"

#include <algorithm>
#include <string>

#include "platform/reactive/Disposables.h"

namespace Orvik::Characters {

// Only the widget references are copied; the skill, the points and the target level are not.
SkillLevelStepper::SkillLevelStepper(const SkillLevelStepper& other)
    : Behaviour(other),
      levelDown(other.levelDown),
      levelUp(other.levelUp),
      beforeLevel(other.beforeLevel),
      afterLevel(other.afterLevel),
      needSkillPoint(other.needSkillPoint) {}

void SkillLevelStepper::RemapReferences(const Platform::Core::CloneMap& map) {
    levelDown = map.Map(levelDown.get());
    levelUp = map.Map(levelUp.get());
    beforeLevel = map.Map(beforeLevel.get());
    afterLevel = map.Map(afterLevel.get());
    needSkillPoint = map.Map(needSkillPoint.get());
}

void SkillLevelStepper::Awake() {
    Platform::Core::Ref<SkillLevelStepper> self(this);
    if (auto* down = levelDown.get()) {
        Platform::Reactive::AddTo(down->OnClickAsObservable().Subscribe([self](const Platform::Reactive::Unit&) {
                                      if (auto* s = self.get()) s->SetTargetLevel(s->targetLevel.Value() - 1);
                                  }),
                                  this);
    }
    if (auto* up = levelUp.get()) {
        Platform::Reactive::AddTo(up->OnClickAsObservable().Subscribe([self](const Platform::Reactive::Unit&) {
                                      if (auto* s = self.get()) s->SetTargetLevel(s->targetLevel.Value() + 1);
                                  }),
                                  this);
    }
    // Subscribing delivers the current value at once, so ChangeLevel already runs here.
    Platform::Reactive::AddTo(targetLevel.Subscribe([self](std::int32_t level) {
                                  if (auto* s = self.get()) s->ChangeLevel(level);
                              }),
                              this);
}

void SkillLevelStepper::SetModel(const SkillModel& model, std::int32_t points) {
    // The skill and points must be stored before the target changes, because the notification
    // redraws from them.
    skill = model;
    ownedSkillPoint = points;
    if (auto* t = beforeLevel.get()) t->SetText(std::to_string(model.Level()));
    // Through 0, so a new skill at the old target's level is drawn too.
    targetLevel.SetValueAndForceNotify(0);
    SetTargetLevel(model.Level());
}

void SkillLevelStepper::SetTargetLevel(std::int32_t level) {
    if (!skill) return;
    // The target stays between the skill's current and maximum level: for a skill at 3 with
    // maximum 5, a request for 2 gives 3 and one for 6 gives 5.
    targetLevel.SetValue(level < skill->Level() ? skill->Level() : std::min(level, skill->MaxLevel()));
}

void SkillLevelStepper::ChangeLevel(std::int32_t level) {
    // The first value comes before any skill is kept.
    if (!skill) return;
    if (auto* t = afterLevel.get()) t->SetText(std::to_string(level));
    // Each button is disabled at its own limit; a skill already at its maximum has both disabled.
    if (auto* down = levelDown.get()) down->SetInteractable(level != skill->Level());
    if (auto* up = levelUp.get()) up->SetInteractable(level != skill->MaxLevel());
    const auto cost = skill->CalculateLevelUpCost(level);
    if (auto* need = needSkillPoint.get()) {
        need->SetPoint(cost);
        // Points equal to the cost are enough: owning 5 shows a cost of 5 in the normal colour and
        // 6 in the alert colour.
        if (ownedSkillPoint < cost)
            need->TransAlertColor();
        else
            need->TransNormalColor();
    }
}

}  // namespace Orvik::Characters
