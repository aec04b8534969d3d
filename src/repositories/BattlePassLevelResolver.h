/*
 * Supplies the battle pass exp table to the shared level resolver: the base class does the level
 * work and calls Read for the table.
 */
#pragma once
#include "src/repositories/BattlePassExpTableRepository.h"
#include "src/repositories/TableLevelResolver.h"

namespace Orvik::Repository {

// Over title data "BattlePassExpTable"; bound by the id "BattlePassLevelResolver".
class BattlePassLevelResolver
    : public TableLevelResolver<BattlePassExpTableRepository, SharedModels::BattlePassExpTable> {
public:
    using TableLevelResolver::TableLevelResolver;

protected:
    Platform::Async::Task<std::shared_ptr<const SharedModels::BattlePassExpTable>> Read(
        BattlePassExpTableRepository& repository, RemoteAPI::APIContext context) override {
        auto pending = repository.GetAll(std::move(context));
        auto table = co_await pending;
        // GetAll yields the table by value, while the base expects a shared read-only one, so the
        // result is moved into a new shared object.
        co_return std::make_shared<const SharedModels::BattlePassExpTable>(std::move(table));
    }
};

}  // namespace Orvik::Repository
