/*
 * Reads the stored "CharacterStatus" text, parses it as an object of skill point records and
 * indexes those by character id.
 */
#include "src/repositories/CharacterSkillPointRepository.h"

#include <map>
#include <string>
#include <vector>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/StatusMaps.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<CharacterModelFactory::SkillPointMap> CharacterSkillPointRepository::GetAll() {
    auto pending = userReadOnlyDataAPI_->Get(RepositoryContext::Create(), std::string(RemoteAPI::BackendUserReadOnlyDataKey::CharacterStatus));
    auto text = co_await pending;
    auto records = StatusMaps::Values<CharacterSkillPoint>(TitleDataValues::Parse<std::map<std::string, CharacterSkillPoint>>(text));
    // The map key comes from the CharacterId field inside each record, not from the property name
    // it was stored under in the parsed object.
    co_return StatusMaps::Index<CharacterId>(std::move(records), [](const CharacterSkillPoint& r) { return CharacterId(r.CharacterId); }, "CharacterStatus");
}

}  // namespace Orvik::Repository
