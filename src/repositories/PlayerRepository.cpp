/*
 * Builds the logged-in player's model from two sources: id and name from the session in the
 * context, and the status from read-only data.
 */
#include "src/repositories/PlayerRepository.h"

#include <stdexcept>

#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/repositories/ReadOnlyDataReader.h"

namespace Orvik::Repository {

Platform::Async::Task<PlayerModel> PlayerRepository::GetSelf(RemoteAPI::APIContext apiContext,
                                                             std::string defaultPlayerName) {
    if (!apiContext.Session) throw std::invalid_argument("The request context holds no session");
    // The session pointer is copied first because the context is moved into the read, and the id
    // and name are still needed afterwards.
    auto session = apiContext.Session;
    auto reading = ReadOnlyDataReader::Read<SharedModels::PlayerStatus>(userReadOnlyDataAPI_, std::move(apiContext),
                                                                        RemoteAPI::BackendUserReadOnlyDataKey::PlayerStatus);
    auto status = co_await reading;
    // Level 0 marks a status with nothing stored, so the whole record is replaced, not just its
    // level.
    if (status.Level == 0) status = SharedModels::PlayerStatus::Default();
    std::string name = session->UserName();
    co_return PlayerModel(session->BackendId(), name.empty() ? std::move(defaultPlayerName) : std::move(name), status);
}

}  // namespace Orvik::Repository
