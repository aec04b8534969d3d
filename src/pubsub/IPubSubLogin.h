#pragma once
#include <memory>

#include "platform/reactive/Observable.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::AzureWebPubSub {

using SessionPtr = std::shared_ptr<const Authentication::BackendSession>;

// The login service as the channels read it: the login stream, whether a player is logged in, and
// the current session. The application binds it to the login service.
class IPubSubLogin {
public:
    virtual ~IPubSubLogin() = default;
    // Replays the current session first, then each new login.
    virtual Platform::Reactive::Observable<SessionPtr> OnLoggedIn() const = 0;
    virtual bool LoggedIn() const = 0;
    virtual SessionPtr CurrentSession() const = 0;
};

}  // namespace Orvik::AzureWebPubSub
