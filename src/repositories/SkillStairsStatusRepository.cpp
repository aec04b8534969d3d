/*
 * Loads the skill stairs records through the read-only user data API, with a context created anew
 * for each call, and turns them into a lookup map.
 */
#include "src/repositories/SkillStairsStatusRepository.h"

#include <map>
#include <string>
#include <vector>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/StatusMaps.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<CharacterModelFactory::SkillStairsStatusMap> SkillStairsStatusRepository::GetAll() {
    auto pending = userReadOnlyDataAPI_->Get(RepositoryContext::Create(), std::string(RemoteAPI::BackendUserReadOnlyDataKey::SkillStairsStatus));
    auto text = co_await pending;
    auto records = TitleDataValues::Parse<std::vector<SharedModel::SkillStairsStatus>>(text);
    // The key is the id text exactly as stored, so lookups must use that same text. A repeated id
    // throws.
    co_return StatusMaps::Index<std::string>(std::move(records), [](const SharedModel::SkillStairsStatus& r) { return r.CharacterId; }, "SkillStairsStatus");
}

}  // namespace Orvik::Repository
