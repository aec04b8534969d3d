#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/data/CharacterWithSkin.h"
#include "src/models/SkillModel.h"

namespace Orvik::MasterData {
class WeaponMasterData;
class ImmortalKillerMasterData;
class MobMasterData;
class PortableSupportItemMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

// What a character is initialised with, gathered from its master records. Made empty and filled
// by one of the character initialiser's flows; the character decides how each field applies.
class CharacterInitializationParameter {
public:
    Orvik::CharacterWithSkin CharacterWithSkin;
    InGameCharacterRole Role = InGameCharacterRole::Killer;
    std::int32_t MaxHp = 0;
    std::optional<float> AttackDamageScale;
    bool DespawnOnReleasePossession = false;
    float StunTime = 0.0f;
    // Positive infinity: no limit.
    float MaxPossessionTime = 0.0f;
    bool IsDivineBeast = false;
    std::optional<float> PossessedDamageRatio;
    std::optional<float> ImmortalPowerUpRatio;
    std::string PossessedMessage;
    std::shared_ptr<const MasterData::WeaponMasterData> DefaultWeapon;
    // A mimic's in-game weapon record id, the one its offensive state looks for in its inventory.
    std::string MimicWeaponItemMasterId;
    // Absent and empty differ: a flow that has no such skills leaves them absent.
    std::optional<std::vector<SkillModel>> UniqueSkills;
    std::optional<std::vector<SkillModel>> LearnedSkills;
    std::optional<std::vector<SkillModel>> EquippedSkills;
    std::optional<SkillModel> DyingSkill;
    std::optional<std::vector<std::shared_ptr<const MasterData::PortableSupportItemMasterData>>> SupportItems;
    Platform::Assets::AssetReference BodyAsset;
    std::string BrainAssetRuntimeKey;
    std::shared_ptr<const MasterData::ImmortalKillerMasterData> ImmortalKillerMasterData;
    Platform::Assets::AssetReference VirtualPadLayoutAsset;
    Platform::Assets::AssetReference DyingVirtualPadLayoutAsset;
    Platform::Assets::AssetReference IconSpriteReference;
    Platform::Assets::AssetReference RollIconSpriteReference;
    Platform::Assets::AssetReference DefaultCameraTemplateAsset;
    Platform::Assets::AssetReference VoicePlayer;
    bool Offensive = false;
    Platform::Assets::AssetReference ReitaiIconAsset;
    Platform::Assets::AssetReference KengenIconAsset;
    std::shared_ptr<const MasterData::MobMasterData> DivineMasterData;
};

}  // namespace Orvik::Battle
