#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

// All title data, read once for the life of the application context.
class BackendTitleDataAPI {
public:
    using TitleData = std::map<std::string, std::string>;

    Platform::Async::Task<std::shared_ptr<const TitleData>> GetTitleData(APIContext context);

private:
    std::shared_ptr<const TitleData> cache_;
};

}  // namespace Orvik::RemoteAPI
