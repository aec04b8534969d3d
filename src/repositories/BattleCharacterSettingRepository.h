#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/PlayerRole.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/repositories/ICharacterRepository.h"

namespace Orvik::Repository {

// The battle role and the killer and survivor last chosen, in the stored preferences "PlayerRole",
// "PlayerKiller" and "PlayerSurvivor". Writes are not saved to disk at once.
class BattleCharacterSettingRepository {
public:
    BattleCharacterSettingRepository();
    void Inject(std::shared_ptr<ICharacterRepository> characterRepository) { characterRepository_ = std::move(characterRepository); }

    void SetRole(SharedModels::PlayerRole role);
    // Survivor when nothing is stored.
    SharedModels::PlayerRole GetRole() const;
    void SetKiller(const std::string& id);
    void SetSurvivor(const std::string& id);
    // The stored id while it names an available (owned or trial) character, else the master data's
    // default killer (survivor); the stored text is left as it is.
    Platform::Async::Task<std::string> GetKiller();
    Platform::Async::Task<std::string> GetSurvivor();

private:
    Platform::Async::Task<std::string> GetCharacter(std::string key, bool killer);

    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_;
    std::shared_ptr<ICharacterRepository> characterRepository_;
};

}  // namespace Orvik::Repository
