/*
 * Refuses a character without a master record at construction, so the name and role can be read
 * from it unchecked later, and works out the trial state from the clock on demand.
 */
#include "src/models/CharacterModel.h"

#include <stdexcept>

#include "src/data/DateTime.h"
#include "src/masterdata/CharacterMasterData.h"

namespace Orvik {

CharacterModel::CharacterModel(const CharacterId& id, std::shared_ptr<const MasterData::CharacterMasterData> masterData,
                               std::vector<CharacterSkin> skins,
                               std::vector<std::shared_ptr<const CharacterScenarioModel>> scenarios,
                               SkillStairsModel skillStairs, ::Orvik::SkillSlot skillSlot, std::int32_t skillPoint,
                               std::int32_t level, bool owned, std::optional<SharedModels::TrialCharacter> trialCharacter)
    : id_(id),
      masterData_(std::move(masterData)),
      skins_(std::move(skins)),
      scenarios_(std::move(scenarios)),
      skillStairs_(std::move(skillStairs)),
      skillSlot_(std::move(skillSlot)),
      skillPoint_(skillPoint),
      level_(level),
      owned_(owned),
      trialCharacter_(std::move(trialCharacter)) {
    // Tests the member, because the parameter of nearly the same name has been moved from and is
    // null by now.
    if (!masterData_) throw std::invalid_argument("The character " + id_.ToString() + " needs its master record");
}

// Asks the clock on each call, so the answer, and Available() with it, can change between two
// calls on the same unchanged object. Without a trial entry it is false.
bool CharacterModel::Trial() const { return trialCharacter_ && trialCharacter_->InSession(UtcNow()); }

std::string CharacterModel::DisplayName() const { return masterData_->DisplayName(); }

SharedModels::PlayerRole CharacterModel::Role() const {
    return masterData_->Role() == MasterData::InGameCharacterRole::Killer ? SharedModels::PlayerRole::Killer
                                                                         : SharedModels::PlayerRole::Survivor;
}

}  // namespace Orvik
