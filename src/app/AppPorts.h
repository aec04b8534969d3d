#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/OptionSettingModel.h"
#include "src/data/ReviewStatusModel.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik {

// The stored option settings as the application object reads them at creation.
class IOptionSettingSource {
public:
    virtual ~IOptionSettingSource() = default;
    virtual OptionSettingModel Get() = 0;
};

// The player's store-review status in the backend's user data.
class IReviewStatusStore {
public:
    virtual ~IReviewStatusStore() = default;
    virtual Platform::Async::Task<ReviewStatusModel> Get(RemoteAPI::APIContext context) = 0;
    virtual Platform::Async::Task<> Set(RemoteAPI::APIContext context, ReviewStatusModel value) = 0;
};

}  // namespace Orvik
