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
    // Null when the collection holds no setting of that character. From GetAll unless overridden.
    virtual Platform::Async::Task<Setting> Get(CharacterId characterId);
    // The first selected setting of the role; null when none is. From GetAll unless overridden.
    virtual Platform::Async::Task<Setting> GetSelectedCharacter(MasterData::InGameCharacterRole role);
    virtual Platform::Async::Task<> SetAll(CharacterSettingCollection collection) = 0;
};

}  // namespace Orvik::Repository
