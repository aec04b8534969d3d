/*
 * Fills a skill button from a skill, or empties it when there is none. SetSkill drives the smaller
 * setters, which can also be called alone to update the count or the button's state later.
 */
#include "src/battle/hud/input/InGameSkillButton.h"

#include <string>

#include "src/battle/hud/input/ButtonIcon.h"
#include "src/battle/hud/input/ActiveSkillCoolDownProgression.h"
#include "src/battle/skill/InGameSkill.h"

namespace Orvik::Battle {

void InGameSkillButton::RemapReferences(const Platform::Core::CloneMap& map) {
    icon = map.Map(icon.get());
    skillCoolDownProgressionView = map.Map(skillCoolDownProgressionView.get());
    skillNumText = map.Map(skillNumText.get());
    button = map.Map(button.get());
}

Platform::UI::Button* InGameSkillButton::Button() {
    // Looks up the button on this object at first need and keeps it; a failed lookup is tried
    // again on the next call.
    if (!button) button = GetComponent<Platform::UI::Button>();
    return button.get();
}

void InGameSkillButton::SetSkill(const std::shared_ptr<InGameSkill>& skill) {
    // An empty slot also turns the button off. Setting a skill later doesn't turn it on again, so
    // the caller must use SetCanTrigger.
    if (!skill) {
        ShowIcon({});
        SetSkillCoolDownProgression(nullptr);
        if (auto* view = skillCoolDownProgressionView.get()) view->SetRatio(0.0f);
        if (auto* text = skillNumText.get()) text->gameObject()->SetActive(false);
        defaultUsageCount = 0;
        SetCanTrigger(false);
        return;
    }
    ShowIcon(skill->MainButtonIcon);
    SetSkillCoolDownProgression(std::make_shared<ActiveSkillCoolDownProgression>(skill));
    if (auto* text = skillNumText.get()) text->gameObject()->SetActive(skill->UsageCountLimited());
    // The total must be stored before the next call, which builds the text from it: 2 left of 3
    // reads "2/3".
    defaultUsageCount = skill->DefaultUsageCount;
    SetRemainedUsageCount(skill->RemainedUsageCount);
}

void InGameSkillButton::ShowIcon(const Platform::Assets::AssetReference& reference) { ShowButtonIcon(icon.get(), reference); }

void InGameSkillButton::SetSkillCoolDownProgression(std::shared_ptr<const IProgression> progression) {
    if (auto* view = skillCoolDownProgressionView.get()) view->SetTarget(std::move(progression));
}

void InGameSkillButton::SetRemainedUsageCount(std::int32_t count) {
    if (auto* text = skillNumText.get()) text->SetText(std::to_string(count) + "/" + std::to_string(defaultUsageCount));
}

void InGameSkillButton::SetCanTrigger(bool value) {
    if (auto* b = Button()) b->SetInteractable(value);
}

}  // namespace Orvik::Battle
