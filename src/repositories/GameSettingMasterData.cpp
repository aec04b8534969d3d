/*
 * Turns ids named in the game settings into typed master-data records. Each public method pairs
 * one setting with its repository and record type, and Resolve does the lookup and type check for
 * them.
 */
#include "src/repositories/GameSettingMasterData.h"

#include <stdexcept>
#include <string>

#include "src/settings/GameSetting.h"

namespace Orvik::Repository {
namespace {

// The repository and id are taken by value so the coroutine owns them while it is suspended, after
// the caller's temporaries are gone.
template <class T, class Repository>
Platform::Async::Task<std::shared_ptr<const T>> Resolve(std::shared_ptr<Repository> repository, std::string id,
                                                        const char* what) {
    // An empty id means the setting names no record, so the repository is not asked.
    if (id.empty()) co_return nullptr;
    auto lookup = repository->Get(id);
    auto record = co_await lookup;
    auto typed = std::dynamic_pointer_cast<const T>(record);
    // The cast also gives null for a null record, so that case fails here with the same message. A
    // null result therefore always means an empty id.
    if (!typed) throw std::runtime_error(std::string("The game settings' ") + what + " " + id + " is a record of another kind");
    co_return typed;
}

}  // namespace

Platform::Async::Task<std::shared_ptr<const MasterData::PortableWeaponMasterData>> GameSettingMasterData::MimicWeapon(
    std::shared_ptr<MasterData::PortableItemMasterDataRepository> repository) {
    return Resolve<MasterData::PortableWeaponMasterData>(std::move(repository), GameSetting::MimicWeapon(), "mimicWeapon");
}

Platform::Async::Task<std::shared_ptr<const MasterData::TreasureMasterData>> GameSettingMasterData::TreasureMasterData(
    std::shared_ptr<MasterData::InGameItemMasterDataRepository> repository) {
    return Resolve<MasterData::TreasureMasterData>(std::move(repository), GameSetting::TreasureMasterData(),
                                                   "treasureMasterData");
}

Platform::Async::Task<std::shared_ptr<const MasterData::StageSetMasterData>> GameSettingMasterData::RegularStageSet(
    std::shared_ptr<MasterData::StageSetMasterDataRepository> repository) {
    return Resolve<MasterData::StageSetMasterData>(std::move(repository), GameSetting::RegularStageSet(),
                                                   "regularStageSet");
}

}  // namespace Orvik::Repository
