#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillIcon.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/ui/ISkillDetail.h"
#include "src/ui/OrvikButton.h"

namespace Orvik::Characters {

// A skill's row: its icon, name, type name and the description of one level.
class SkillDetail : public Platform::Core::Behaviour, public UI::ISkillDetail {
public:
    // Authored.
    Platform::Core::Ref<SkillIcon> icon;
    Platform::Core::Ref<Platform::Core::GameObject> selectFrame;
    Platform::Core::Ref<Platform::UI::Text> title;
    Platform::Core::Ref<Platform::UI::Text> detail;
    Platform::Core::Ref<Platform::UI::Text> skillType;
    Platform::Core::Ref<UI::OrvikButton> button;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const std::optional<SkillModel>& Skill() const { return skill; }
    void SetActive(bool isActive) { gameObject()->SetActive(isActive); }
    // The view model must carry a skill (std::invalid_argument otherwise); its flags reach the icon.
    void SetSkill(const SkillIconViewModel& viewModel, std::int32_t descriptionLevel) override;
    // The skill shown at each tap; taps before the first skill yield nothing.
    Platform::Reactive::Observable<SkillModel> OnSelect();
    void SetInteractable(bool interactable) const;
    void Select() const;
    void UnSelect() const;

    // "スキル", "固有能力", "特殊能力", "パラメータ強化", "スキル強化"; std::out_of_range for another value.
    static std::string GetTypeName(MasterData::SkillType type);
    // The description of level `level` (the first level's for 0).
    static std::string GetDescription(const MasterData::SkillMasterData& skillMaster, std::int32_t level);

private:
    std::optional<SkillModel> skill;
};

}  // namespace Orvik::Characters
