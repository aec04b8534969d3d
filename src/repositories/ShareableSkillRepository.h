#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/CharacterId.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/SkillModel.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/repositories/ICharacterRepository.h"

namespace Orvik::Repository {

// The shareable skills one character may equip: its own learned ones, those the player's other
// owned characters of its side learned, and the shareable-skill items of its side (at level 1), in
// that order, repeats kept.
class ShareableSkillRepository {
public:
    ShareableSkillRepository(std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
                             std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository,
                             std::shared_ptr<ICharacterRepository> characterRepository)
        : inventoryAPI_(std::move(inventoryAPI)),
          skillMasterDataRepository_(std::move(skillMasterDataRepository)),
          characterRepository_(std::move(characterRepository)) {}

    // An id the character repository does not know answers nothing.
    Platform::Async::Task<std::vector<SkillModel>> Get(CharacterId id);

private:
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
    std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository_;
    std::shared_ptr<ICharacterRepository> characterRepository_;
};

}  // namespace Orvik::Repository
