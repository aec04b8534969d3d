/*
 * Supplies the character exp table to the shared level resolver, which calls Read whenever it
 * needs the table.
 */
#pragma once
#include "src/repositories/CharacterExpTableRepository.h"
#include "src/repositories/TableLevelResolver.h"

namespace Orvik::Repository {

// Over title data "CharacterExpTable"; bound by the id "CharacterLevelResolver".
class CharacterLevelResolver : public TableLevelResolver<CharacterExpTableRepository, SharedModels::CharacterExpTable> {
public:
    using TableLevelResolver::TableLevelResolver;

protected:
    Platform::Async::Task<std::shared_ptr<const SharedModels::CharacterExpTable>> Read(
        CharacterExpTableRepository& repository, RemoteAPI::APIContext context) override {
        // The repository already yields the table in the form the base expects, so its task is
        // passed on without a coroutine here.
        return repository.Get(std::move(context));
    }
};

}  // namespace Orvik::Repository
