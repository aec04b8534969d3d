#pragma once
#include <functional>
#include <string>

#include "platform/push/PushMessagingTypes.h"
#include "platform/reactive/Observable.h"

namespace Platform::Push {

struct PushMessagingSettings {
    // The push service ("http://host:port"); empty: none, so no token ever arrives.
    std::string serviceUrl;
    // Unscaled seconds between two asks for new messages.
    double pollInterval = 1.0;
    // The backend session ticket of the player asking for a token: the service issues tokens only
    // to players the backend authenticated. Asked before each new token; empty (or none): nobody is
    // logged in yet, so it waits and asks again.
    std::function<std::string()> sessionTicket;
};

// The platform's push messaging service. The first subscription to either event starts it: it
// obtains a device token from the push service for the logged-in player and raises TokenReceived to the subscribers of that
// moment (no replay), then asks for messages every poll interval and raises MessageReceived for
// each. A token the service no longer knows is replaced by a new one, raised again. Events are
// raised on the main thread. Main thread only.
class PushMessaging {
public:
    static void Configure(PushMessagingSettings settings);
    static Platform::Reactive::Observable<TokenReceivedEventArgs> TokenReceived();
    static Platform::Reactive::Observable<MessageReceivedEventArgs> MessageReceived();

    // Started and not stopped since.
    static bool IsRunning();
    // Stops asking and forgets the token; subscriptions stay. An engine's shutdown does the same.
    static void Stop();
};

}  // namespace Platform::Push
