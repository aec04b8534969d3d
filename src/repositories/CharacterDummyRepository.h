#pragma once
#include "src/repositories/ICharacterRepository.h"

namespace Orvik::Repository {

// Every character master as owned, at level 1 with 100 skill points, all its skins, empty skill
// stairs and an empty slot; built anew from the master data on each call.
class CharacterDummyRepository : public ICharacterRepository {
public:
    Platform::Async::Task<std::vector<CharacterModel>> GetAll() override;
};

}  // namespace Orvik::Repository
