#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/CharacterId.h"
#include "src/data/PlayerRole.h"
#include "src/data/TrialCharacter.h"
#include "src/models/CharacterScenarioModel.h"
#include "src/models/CharacterSkin.h"
#include "src/models/SkillSlot.h"
#include "src/models/SkillStairsModel.h"

namespace Orvik::MasterData {
class CharacterMasterData;
}

namespace Orvik {

// One playable character as the logged-in player has it out of battle. Immutable.
class CharacterModel {
public:
    // Throws std::invalid_argument without a master record.
    CharacterModel(const CharacterId& id, std::shared_ptr<const MasterData::CharacterMasterData> masterData,
                   std::vector<CharacterSkin> skins, std::vector<std::shared_ptr<const CharacterScenarioModel>> scenarios,
                   SkillStairsModel skillStairs, ::Orvik::SkillSlot skillSlot, std::int32_t skillPoint, std::int32_t level,
                   bool owned, std::optional<SharedModels::TrialCharacter> trialCharacter);

    const CharacterId& Id() const { return id_; }
    const std::shared_ptr<const MasterData::CharacterMasterData>& CharacterMasterData() const { return masterData_; }
    const std::vector<CharacterSkin>& Skins() const { return skins_; }
    const std::vector<std::shared_ptr<const CharacterScenarioModel>>& Scenarios() const { return scenarios_; }
    const SkillStairsModel& SkillStairs() const { return skillStairs_; }
    const ::Orvik::SkillSlot& SkillSlot() const { return skillSlot_; }
    std::int32_t SkillPoint() const { return skillPoint_; }
    std::int32_t Level() const { return level_; }
    bool Owned() const { return owned_; }
    const std::optional<SharedModels::TrialCharacter>& TrialCharacter() const { return trialCharacter_; }

    // The trial runs now (from the clock): from its start, inclusive, to its end, exclusive.
    bool Trial() const;
    bool Available() const { return owned_ || Trial(); }
    std::string DisplayName() const;
    // Killer for the killer role only; every other role plays on the survivor side.
    SharedModels::PlayerRole Role() const;
    std::vector<SkillModel> SharedSkills() const { return skillStairs_.LearnedShareableSkills(); }

private:
    CharacterId id_;
    std::shared_ptr<const MasterData::CharacterMasterData> masterData_;
    std::vector<CharacterSkin> skins_;
    std::vector<std::shared_ptr<const CharacterScenarioModel>> scenarios_;
    SkillStairsModel skillStairs_;
    ::Orvik::SkillSlot skillSlot_;
    std::int32_t skillPoint_;
    std::int32_t level_;
    bool owned_;
    std::optional<SharedModels::TrialCharacter> trialCharacter_;
};

}  // namespace Orvik
