/*
 * Reads the stored "CharacterStatus" text, parses it as an object of status records and indexes
 * those by character id.
 */
#include "src/repositories/CharacterStatusRepository.h"

#include <map>
#include <string>
#include <vector>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/StatusMaps.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<CharacterModelFactory::CharacterStatusMap> CharacterStatusRepository::GetAll() {
    auto pending = userReadOnlyDataAPI_->Get(RepositoryContext::Create(), std::string(RemoteAPI::BackendUserReadOnlyDataKey::CharacterStatus));
    auto text = co_await pending;
    // Only the records go on from here; the names they had in the parsed object are not used for
    // the index, which takes each record's own CharacterId.
    auto records = StatusMaps::Values<SharedModels::CharacterStatus>(TitleDataValues::Parse<std::map<std::string, SharedModels::CharacterStatus>>(text));
    co_return StatusMaps::Index<CharacterId>(std::move(records), [](const SharedModels::CharacterStatus& r) { return CharacterId(r.CharacterId); }, "CharacterStatus");
}

}  // namespace Orvik::Repository
