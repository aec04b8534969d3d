#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/data/CharacterWithSkin.h"

namespace Orvik::MasterData {
class WeaponMasterData;
class ImmortalKillerMasterData;
class MobMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

// What a character is initialised with, gathered from its master records.
class CharacterInitializationParameter {
public:
    Orvik::CharacterWithSkin CharacterWithSkin;
    InGameCharacterRole Role = InGameCharacterRole::Survivor;
    bool IsDivineBeast = false;
    std::optional<float> PossessedDamageRatio;
    std::optional<float> ImmortalPowerUpRatio;
    std::optional<std::string> PossessedMessage;
    Platform::Assets::AssetReference ReitaiIconAsset;
    Platform::Assets::AssetReference KengenIconAsset;
    std::shared_ptr<const MasterData::MobMasterData> DivineMasterData;
    std::int32_t MaxHp = 100;
    float MaxPossessionTime = 0.0f;
    std::optional<float> AttackDamageScale;
    bool DespawnOnReleasePossession = false;
    Platform::Assets::AssetReference IconSpriteReference;
    Platform::Assets::AssetReference RollIconSpriteReference;
    std::shared_ptr<const MasterData::ImmortalKillerMasterData> ImmortalKillerMasterData;
    float StunTime = 0.0f;
    Platform::Assets::AssetReference DefaultCameraTemplateAsset;
    Platform::Assets::AssetReference BodyAsset;
    std::shared_ptr<const MasterData::WeaponMasterData> DefaultWeapon;
    std::string BrainAssetRuntimeKey;
    Platform::Assets::AssetReference VoicePlayer;
    bool Offensive = false;
    Platform::Assets::AssetReference VirtualPadLayoutAsset;
    Platform::Assets::AssetReference DyingVirtualPadLayoutAsset;
};

}  // namespace Orvik::Battle
