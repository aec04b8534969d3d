#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/data/CharacterWithSkin.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik {

// The player's setting of one character: the chosen skin and skills and whether it is the selected
// character of its role.
class CharacterSettingModel {
public:
    CharacterSettingModel(MasterData::InGameCharacterRole role, const ::Orvik::CharacterId& characterId,
                          const CharacterSkinId& skinId, std::vector<std::string> skillIds, bool isSelected)
        : role_(role), characterId_(characterId), skinId_(skinId), skillIds_(std::move(skillIds)), isSelected_(isSelected) {}

    MasterData::InGameCharacterRole Role() const { return role_; }
    const ::Orvik::CharacterId& CharacterId() const { return characterId_; }
    const CharacterSkinId& SkinId() const { return skinId_; }
    const std::vector<std::string>& SkillIds() const { return skillIds_; }
    bool IsSelected() const { return isSelected_; }
    // A new pair on each call.
    ::Orvik::CharacterWithSkin CharacterWithSkin() const { return {characterId_, skinId_}; }

    void Select() { isSelected_ = true; }
    void Deselect() { isSelected_ = false; }
    void SetSkin(const CharacterSkinId& skinId) { skinId_ = skinId; }
    // A copy of the list; none gives an empty list.
    void SetSkills(std::optional<std::vector<std::string>> skillIds) {
        skillIds_ = skillIds ? std::move(*skillIds) : std::vector<std::string>();
    }

private:
    MasterData::InGameCharacterRole role_;
    ::Orvik::CharacterId characterId_;
    CharacterSkinId skinId_;
    std::vector<std::string> skillIds_;
    bool isSelected_;
};

}  // namespace Orvik
