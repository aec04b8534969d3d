#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Text.h"
#include "src/characters/skills/NeedSkillPoint.h"
#include "src/models/SkillModel.h"
#include "src/ui/OrvikButton.h"

namespace Orvik::Characters {

// Minus and plus buttons that choose a target level of one skill, between its current level and
// its maximum, with the skill points that level costs.
class SkillLevelStepper : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::OrvikButton> levelDown;
    Platform::Core::Ref<UI::OrvikButton> levelUp;
    Platform::Core::Ref<Platform::UI::Text> beforeLevel;
    Platform::Core::Ref<Platform::UI::Text> afterLevel;
    Platform::Core::Ref<NeedSkillPoint> needSkillPoint;

    SkillLevelStepper() = default;
    // A copy takes the authored fields; its target level is its own.
    SkillLevelStepper(const SkillLevelStepper& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The target level now and at each change.
    Platform::Reactive::Observable<std::int32_t> OnLevelChanged() const { return targetLevel; }
    std::int32_t TargetLevel() const { return targetLevel.Value(); }
    // Starts at the skill's own level; the display is redrawn even when the target stays.
    void SetModel(const SkillModel& skill, std::int32_t ownedSkillPoint);
    // Clamped to [Level, MaxLevel] of the kept skill.
    void SetTargetLevel(std::int32_t level);
    void ChangeLevel(std::int32_t level);

protected:
    void Awake() override;

private:
    Platform::Reactive::ReactiveProperty<std::int32_t> targetLevel{0};
    std::optional<SkillModel> skill;
    std::int32_t ownedSkillPoint = 0;
};

}  // namespace Orvik::Characters
