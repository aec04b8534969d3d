/*
 * Binds the generic exp table repository to the character table type and its title data key;
 * reading and parsing are left to the base class.
 */
#pragma once
#include <memory>

#include "src/data/CharacterExpTable.h"
#include "src/repositories/ExpTableRepository.h"

namespace Orvik::Repository {

// Title data "CharacterExpTable".
class CharacterExpTableRepository : public ExpTableRepository<SharedModels::CharacterExpTable> {
public:
    explicit CharacterExpTableRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : ExpTableRepository(std::move(titleDataAPI), "CharacterExpTable") {}
};

}  // namespace Orvik::Repository
