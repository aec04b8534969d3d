#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "src/data/ChatBanInfo.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/remoteapi/APIContext.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::AzureWebPubSub {

using SessionPtr = std::shared_ptr<const Authentication::BackendSession>;

// The login service as the channels read it.
class IPubSubLogin {
public:
    virtual ~IPubSubLogin() = default;
    // Replays the current session first, then each new login.
    virtual Platform::Reactive::Observable<SessionPtr> OnLoggedIn() const = 0;
    virtual bool LoggedIn() const = 0;
    virtual SessionPtr CurrentSession() const = 0;
};

// The title data value under a key, none when absent.
class ITitleDataReader {
public:
    virtual ~ITitleDataReader() = default;
    virtual Platform::Async::Task<std::optional<std::string>> Get(std::string key) = 0;
};

// The player's own public profile; an empty record gives the default profile with the message.
class IPublicProfileReader {
public:
    virtual ~IPublicProfileReader() = default;
    virtual Platform::Async::Task<SharedModels::PlayerPublicProfile> Get(RemoteAPI::APIContext context,
                                                                         std::string defaultMessage) = 0;
};

// The player's chat ban, cached until the cache of its kind is cleared.
class IChatBanReader {
public:
    virtual ~IChatBanReader() = default;
    virtual Platform::Async::Task<OrvikApi::SharedModels::ChatBanInfo> Get(RemoteAPI::APIContext context) = 0;
};

}  // namespace Orvik::AzureWebPubSub
