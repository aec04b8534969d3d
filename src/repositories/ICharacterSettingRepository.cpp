/*
 * Supplies default lookups that load the whole collection through GetAll and return the first
 * match in its order.
 */
#include "src/repositories/ICharacterSettingRepository.h"

namespace Orvik::Repository {

Platform::Async::Task<ICharacterSettingRepository::Setting> ICharacterSettingRepository::Get(CharacterId characterId) {
    auto pending = GetAll();
    auto collection = co_await pending;
    for (const auto& model : collection) {
        // Returns the collection's own shared model, not a copy, so a change made through it
        // reaches any other holder of that model.
        if (model->CharacterId() == characterId) co_return model;
    }
    co_return nullptr;
}

Platform::Async::Task<ICharacterSettingRepository::Setting> ICharacterSettingRepository::GetSelectedCharacter(
    MasterData::InGameCharacterRole role) {
    auto pending = GetAll();
    auto collection = co_await pending;
    for (const auto& model : collection) {
        if (model->IsSelected() && model->Role() == role) co_return model;
    }
    co_return nullptr;
}

}  // namespace Orvik::Repository
