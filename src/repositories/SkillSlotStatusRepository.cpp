/*
 * Reads the stored slots in three steps: fetch the text, parse it to records, index them by
 * character.
 */
#include "src/repositories/SkillSlotStatusRepository.h"

#include <map>
#include <string>
#include <vector>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/StatusMaps.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<CharacterModelFactory::SkillSlotStatusMap> SkillSlotStatusRepository::GetAll() {
    auto pending = userReadOnlyDataAPI_->Get(RepositoryContext::Create(), std::string(RemoteAPI::BackendUserReadOnlyDataKey::SkillSlotStatus));
    auto text = co_await pending;
    auto records = TitleDataValues::Parse<std::vector<SharedModel::SkillSlotStatus>>(text);
    // The stored id is converted to a CharacterId for the key, unlike the skill stairs map, which
    // keeps the text. Two records for one character throw.
    co_return StatusMaps::Index<CharacterId>(std::move(records), [](const SharedModel::SkillSlotStatus& r) { return CharacterId(r.CharacterId); }, "SkillSlotStatus");
}

}  // namespace Orvik::Repository
