#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik::Battle {

// The in-battle character on every peer: its role and, once it is loaded, its body and voices.
class CharacterBehaviour : public Platform::Core::Behaviour {
public:
    CharacterBehaviour() = default;
    CharacterBehaviour(const CharacterBehaviour& other)
        : Behaviour(other), CharacterRole(other.CharacterRole), initialized_(other.initialized_) {}

    MasterData::InGameCharacterRole CharacterRole = MasterData::InGameCharacterRole::Survivor;

    bool IsSurvivor() const { return CharacterRole == MasterData::InGameCharacterRole::Survivor; }
    bool IsKiller() const { return CharacterRole == MasterData::InGameCharacterRole::Killer; }
    bool IsMob() const { return CharacterRole == MasterData::InGameCharacterRole::Mob; }
    bool IsImmortalKiller() const { return CharacterRole == MasterData::InGameCharacterRole::ImmortalKiller; }
    bool IsMimicSurvivor() const { return CharacterRole == MasterData::InGameCharacterRole::MimicSurvivor; }

    // True once the character's parts are loaded.
    bool IsInitialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

    AbstractCharacterBody* Body() const { return GetComponentInChildren<AbstractCharacterBody>(true); }
    CharacterInGameVoiceController* VoiceController() const { return GetComponentInChildren<CharacterInGameVoiceController>(true); }

private:
    bool initialized_ = false;
};

}  // namespace Orvik::Battle
