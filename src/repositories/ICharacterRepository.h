#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/models/CharacterModel.h"

namespace Orvik::Repository {

// The player's characters, one per character master, owned or not.
class ICharacterRepository {
public:
    virtual ~ICharacterRepository() = default;
    virtual Platform::Async::Task<std::vector<CharacterModel>> GetAll() = 0;
    // By the id's canonical text; none for another spelling or an unknown id. From GetAll unless
    // overridden.
    virtual Platform::Async::Task<std::optional<CharacterModel>> Get(std::string characterId);
};

}  // namespace Orvik::Repository
