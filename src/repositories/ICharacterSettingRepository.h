#pragma once
#include <optional>
#include <memory>

#include "platform/async/Task.h"
#include "src/masterdata/InGameCharacterRole.h"
#include "src/models/CharacterSettingCollection.h"

namespace Orvik::Repository {

// The player's per-character settings, with a selected character per role.
class ICharacterSettingRepository {
public:
    using Setting = std::shared_ptr<CharacterSettingModel>;

    virtual ~ICharacterSettingRepository() = default;
    virtual Platform::Async::Task<CharacterSettingCollection> GetAll() = 0;
    // Null when the collection holds no setting of that character.
    virtual Platform::Async::Task<Setting> Get(CharacterId characterId) = 0;
    // The first selected setting of the role; null when none is.
    virtual Platform::Async::Task<Setting> GetSelectedCharacter(MasterData::InGameCharacterRole role) = 0;
    virtual Platform::Async::Task<> SetAll(CharacterSettingCollection collection) = 0;

protected:
    static Setting FindById(const CharacterSettingCollection& collection, const CharacterId& characterId) {
        for (const auto& model : collection) {
            if (model->CharacterId() == characterId) return model;
        }
        return nullptr;
    }
    static Setting FindSelected(const CharacterSettingCollection& collection, MasterData::InGameCharacterRole role) {
        for (const auto& model : collection) {
            if (model->IsSelected() && model->Role() == role) return model;
        }
        return nullptr;
    }
};

}  // namespace Orvik::Repository
