#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterStatus.h"
#include "src/data/ScenarioStatus.h"
#include "src/data/SkillSlotStatus.h"
#include "src/data/SkillStairsStatus.h"
#include "src/data/TrialCharacter.h"
#include "src/models/CharacterModel.h"
#include "src/models/CharacterSkillPoint.h"

namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
class RepairMemoriesMasterData;
class RepairMemoriesMasterDataRepository;
class SkillMasterDataRepository;
}  // namespace Orvik::MasterData

namespace Orvik {

// Joins the player's backend state with the master data into one CharacterModel per character
// master, owned or not.
class CharacterModelFactory {
public:
    CharacterModelFactory(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                          std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                          std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository,
                          std::shared_ptr<MasterData::RepairMemoriesMasterDataRepository> repairMemoriesMasterDataRepository);

    const std::shared_ptr<MasterData::CharacterMasterDataRepository>& CharacterMasterDataRepository() const {
        return characters_;
    }
    const std::shared_ptr<MasterData::CharacterSkinMasterDataRepository>& CharacterSkinMasterDataRepository() const {
        return skins_;
    }
    const std::shared_ptr<MasterData::SkillMasterDataRepository>& SkillMasterDataRepository() const { return skills_; }
    const std::shared_ptr<MasterData::RepairMemoriesMasterDataRepository>& RepairMemoriesMasterDataRepository() const {
        return scenarios_;
    }

    using CharacterStatusMap = std::unordered_map<CharacterId, SharedModels::CharacterStatus>;
    using ScenarioStatusMap = std::unordered_map<std::string, SharedModels::ScenarioStatus>;
    using SkillPointMap = std::unordered_map<CharacterId, CharacterSkillPoint>;
    // Keyed by the character id's text as stored; looked up with the canonical text.
    using SkillStairsStatusMap = std::unordered_map<std::string, SharedModel::SkillStairsStatus>;
    using SkillSlotStatusMap = std::unordered_map<CharacterId, SharedModel::SkillSlotStatus>;

    // One model per character master in list order. Every model holds every owned skin. Fails with
    // FormatException for an id that is not GUID text, with the repository's KeyNotFoundException
    // for an owned skin without a master record and with InvalidOperationException for a slot
    // skill without one. The factory may be gone before the task ends.
    Platform::Async::Task<std::vector<CharacterModel>> FromAPIResponse(
        std::vector<std::string> ownedCharacterIds, CharacterStatusMap characterStatuses,
        ScenarioStatusMap scenarioStatuses, std::set<std::string> releasedScenarios,
        std::vector<std::string> ownedSkinIds, SkillPointMap skillPoints, SkillStairsStatusMap skillStairs,
        SkillSlotStatusMap skillSlots, std::optional<std::vector<SharedModels::TrialCharacter>> trialCharacters);

private:
    struct Inputs;

    static Platform::Async::Task<std::vector<CharacterModel>> Build(
        std::shared_ptr<MasterData::CharacterMasterDataRepository> characters,
        std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins,
        std::shared_ptr<MasterData::SkillMasterDataRepository> skills,
        std::shared_ptr<MasterData::RepairMemoriesMasterDataRepository> scenarios, std::shared_ptr<const Inputs> inputs);
    static Platform::Async::Task<std::vector<CharacterSkin>> SelectCharacterSkinList(
        std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins, std::vector<std::string> skinIds);
    static std::vector<std::shared_ptr<const CharacterScenarioModel>> BuildCharacterScenarioList(
        const CharacterId& characterId,
        const std::vector<std::shared_ptr<const MasterData::RepairMemoriesMasterData>>& scenarios,
        const ScenarioStatusMap& scenarioStatuses, const std::set<std::string>& releasedScenarios);

    std::shared_ptr<MasterData::CharacterMasterDataRepository> characters_;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins_;
    std::shared_ptr<MasterData::SkillMasterDataRepository> skills_;
    std::shared_ptr<MasterData::RepairMemoriesMasterDataRepository> scenarios_;
};

}  // namespace Orvik
