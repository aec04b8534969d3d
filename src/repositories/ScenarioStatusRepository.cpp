/*
 * Fetches one stored text with the current session, parses it to a list of records and indexes
 * that list.
 */
#include "src/repositories/ScenarioStatusRepository.h"

#include <map>
#include <string>
#include <vector>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/StatusMaps.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<CharacterModelFactory::ScenarioStatusMap> ScenarioStatusRepository::GetAll() {
    auto pending = userReadOnlyDataAPI_->Get(RepositoryContext::Create(), std::string(RemoteAPI::BackendUserReadOnlyDataKey::ScenarioStatus));
    auto text = co_await pending;
    auto records = TitleDataValues::Parse<std::vector<SharedModels::ScenarioStatus>>(text);
    // The records are moved into the map under their scenario id. An id that occurs twice throws
    // instead of letting one record silently win.
    co_return StatusMaps::Index<std::string>(std::move(records), [](const SharedModels::ScenarioStatus& r) { return r.Id; }, "ScenarioStatus");
}

}  // namespace Orvik::Repository
