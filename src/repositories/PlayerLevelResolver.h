/*
 * Ties the generic table level resolver to the player's experience table. Constructors and level
 * logic come from the base, and this class supplies only the step that fetches the table.
 */
#pragma once
#include "src/repositories/PlayerExpTableRepository.h"
#include "src/repositories/TableLevelResolver.h"

namespace Orvik::Repository {

// Over title data "PlayerExpTable"; bound by the id "PlayerLevelResolver".
class PlayerLevelResolver : public TableLevelResolver<PlayerExpTableRepository, SharedModels::PlayerExpTable> {
public:
    using TableLevelResolver::TableLevelResolver;

protected:
    // The repository arrives as an argument, so this override needs no state of its own.
    Platform::Async::Task<std::shared_ptr<const SharedModels::PlayerExpTable>> Read(PlayerExpTableRepository& repository,
                                                                                    RemoteAPI::APIContext context) override {
        return repository.Get(std::move(context));
    }
};

}  // namespace Orvik::Repository
