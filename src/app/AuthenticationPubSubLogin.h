#pragma once
#include "src/pubsub/IPubSubLogin.h"

namespace Orvik {

// The login as the pub/sub channels read it, from the live login service (the instance of the
// moment, so a reboot's new service is followed). Without one: no session and an empty stream.
class AuthenticationPubSubLogin : public AzureWebPubSub::IPubSubLogin {
public:
    Platform::Reactive::Observable<AzureWebPubSub::SessionPtr> OnLoggedIn() const override;
    bool LoggedIn() const override;
    AzureWebPubSub::SessionPtr CurrentSession() const override;
};

}  // namespace Orvik
