#pragma once
#include <cstdint>
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Battle {

class InGameSkill;

// A skill's button in a layout: its icon, its cool-down dial and, for a skill of limited uses,
// the uses left beside the uses it starts with.
class InGameSkillButton : public Platform::Core::Behaviour {
public:
    // Authored; the count text may be absent, the button defaults to the one on this object.
    Platform::Core::Ref<UI::AsyncSprite> icon;
    Platform::Core::Ref<InGameProgressView> skillCoolDownProgressionView;
    Platform::Core::Ref<Platform::UI::Text> skillNumText;
    std::int32_t defaultUsageCount = 0;
    Platform::Core::Ref<Platform::UI::Button> button;

    InGameSkillButton() = default;
    InGameSkillButton(const InGameSkillButton& other)
        : Behaviour(other),
          icon(other.icon),
          skillCoolDownProgressionView(other.skillCoolDownProgressionView),
          skillNumText(other.skillNumText),
          defaultUsageCount(other.defaultUsageCount),
          button(other.button) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::UI::Button* Button();

    void SetSkill(const std::shared_ptr<InGameSkill>& skill);
    // Loads the icon when the reference names one, else clears it.
    void ShowIcon(const Platform::Assets::AssetReference& reference);
    void SetSkillCoolDownProgression(std::shared_ptr<const IProgression> progression);
    void SetRemainedUsageCount(std::int32_t count);
    void SetCanTrigger(bool value);
};

}  // namespace Orvik::Battle
