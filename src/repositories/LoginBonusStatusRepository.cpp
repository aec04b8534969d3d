/*
 * Reads the player's login bonus progress as a map keyed by string, parsed anew from the text of
 * one read-only key on each call, with no copy kept here.
 */
#include "src/repositories/LoginBonusStatusRepository.h"

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyDataReader.h"

namespace Orvik::Repository {

Platform::Async::Task<std::map<std::string, SharedModels::LoginBonusStatus>> LoginBonusStatusRepository::GetAll(
    RemoteAPI::APIContext apiContext) {
    return ReadOnlyDataReader::Read<std::map<std::string, SharedModels::LoginBonusStatus>>(
        userReadOnlyDataAPI_, std::move(apiContext), RemoteAPI::BackendUserReadOnlyDataKey::LoginBonusStatus);
}

}  // namespace Orvik::Repository
