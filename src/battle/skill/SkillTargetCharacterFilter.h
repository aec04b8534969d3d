#pragma once
#include <memory>
#include <vector>

#include "src/battle/character/CharacterStateType.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik::MasterData {
class CharacterMasterData;
class MobMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class CharacterBehaviour;

// Which characters a skill part counts; embedded in the triggers, ranges, life cycles and volumes
// that use it. Every test is off by default, so a default filter accepts every character.
struct SkillTargetCharacterFilter {
    bool enableMasterIdFilter = false;
    std::vector<std::shared_ptr<const MasterData::CharacterMasterData>> characterMasterDataIds;
    std::vector<std::shared_ptr<const MasterData::MobMasterData>> mobMasterDataIds;
    bool enableCharacterRoleFilter = false;
    std::vector<MasterData::InGameCharacterRole> characterRoles;
    bool enableCharacterStateFilter = false;
    std::vector<CharacterStateType> stateTypes;
    bool enableDivineBeastFilter = false;
    bool divineBeast = false;
    bool isInjured = false;
    bool arePossessedMobsTreatAsKiller = true;
    bool isImmortalKillerTreatAsKiller = true;
    bool isNotOffensiveMimicTreatAsSurvivor = true;
    bool isOffensiveMimicTreatAsKiller = true;
    // A character in the killer role itself never passes the role test.
    bool isNotDetectReitai = false;

    // A missing or destroyed character is never a target.
    bool IsTarget(const CharacterBehaviour* target) const;
    bool SatisfiedMasterId(const CharacterBehaviour& target) const;
    bool SatisfiedRole(const CharacterBehaviour& target) const;
    bool SatisfiedState(const CharacterBehaviour& target) const;

private:
    bool HasRole(MasterData::InGameCharacterRole role) const;
};

}  // namespace Orvik::Battle
