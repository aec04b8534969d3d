#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/OptionSettingModel.h"
#include "src/data/ReviewStatusModel.h"
#include "src/remoteapi/APIContext.h"
#include "src/login/session/BackendSession.h"

namespace Orvik {

// What the application object asks of the login side when a scene load must log in first.
class ISceneLogin {
public:
    virtual ~ISceneLogin() = default;
    // Logs in with the credential the start-up chose, else the one stored for `titleId`; answers
    // false, without logging in, when there is neither.
    virtual Platform::Async::Task<bool> Login(std::string titleId) = 0;
    virtual std::shared_ptr<const Authentication::BackendSession> CurrentSession() const = 0;
};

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
