/*
 * Declares the character source that is backed by the player's real data. It holds shared
 * dependencies only, so a change in the inventory or in a status shows up in the models of the
 * next GetAll as far as those dependencies report it, and models already handed out are not
 * updated by this class.
 */
#pragma once
#include <memory>

#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/repositories/CharacterSkillPointRepository.h"
#include "src/repositories/CharacterStatusRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ScenarioStatusRepository.h"
#include "src/repositories/SkillSlotStatusRepository.h"
#include "src/repositories/SkillStairsStatusRepository.h"
#include "src/repositories/TitleDataRepository.h"

namespace Orvik::Repository {

// Gathers the player's backend state one source after another (inventory, statuses, skill points,
// scenarios and released scenarios, skill stairs and slots, trial characters) and has the character
// model factory join it with the master data. Keeps nothing.
class CharacterRepository : public ICharacterRepository {
public:
    // The pointers are stored unchecked, and GetAll calls through the inventory, status, title
    // data and factory ones without a null test, so those must be set.
    CharacterRepository(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                        std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
                        std::shared_ptr<CharacterSkillPointRepository> characterSkillPointRepository,
                        std::shared_ptr<CharacterStatusRepository> characterStatusRepository,
                        std::shared_ptr<CharacterModelFactory> characterModelFactory,
                        std::shared_ptr<ScenarioStatusRepository> scenarioStatusRepository,
                        std::shared_ptr<SkillStairsStatusRepository> skillStairsStatusRepository,
                        std::shared_ptr<SkillSlotStatusRepository> skillSlotStatusRepository,
                        std::shared_ptr<TitleDataRepository> titleDataRepository);

    Platform::Async::Task<std::vector<CharacterModel>> GetAll() override;

private:
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_;
    // One read of it yields both the owned characters (item class "Character") and the owned skins
    // (item class "Skin").
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
    std::shared_ptr<CharacterSkillPointRepository> characterSkillPointRepository_;
    std::shared_ptr<CharacterStatusRepository> characterStatusRepository_;
    // Does the final join; GetAll only gathers its inputs.
    std::shared_ptr<CharacterModelFactory> characterModelFactory_;
    std::shared_ptr<ScenarioStatusRepository> scenarioStatusRepository_;
    std::shared_ptr<SkillStairsStatusRepository> skillStairsStatusRepository_;
    std::shared_ptr<SkillSlotStatusRepository> skillSlotStatusRepository_;
    // Used for the "TrialCharacters" value alone, which may be absent.
    std::shared_ptr<TitleDataRepository> titleDataRepository_;
};

}  // namespace Orvik::Repository
