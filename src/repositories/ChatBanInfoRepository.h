#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/data/ChatBanInfo.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The player's chat ban (read-only "ChatBan"); never banned when nothing is stored.
class ChatBanInfoRepository {
public:
    explicit ChatBanInfoRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    Platform::Async::Task<OrvikApi::SharedModels::ChatBanInfo> Get(RemoteAPI::APIContext context);

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
