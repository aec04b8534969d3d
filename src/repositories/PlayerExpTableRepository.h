/*
 * Binds the shared experience table repository to the player's table by fixing its record type and
 * title data key; the reading itself is inherited.
 */
#pragma once
#include <memory>

#include "src/data/PlayerExpTable.h"
#include "src/repositories/ExpTableRepository.h"

namespace Orvik::Repository {

// Title data "PlayerExpTable".
class PlayerExpTableRepository : public ExpTableRepository<SharedModels::PlayerExpTable> {
public:
    explicit PlayerExpTableRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : ExpTableRepository(std::move(titleDataAPI), "PlayerExpTable") {}
};

}  // namespace Orvik::Repository
