#pragma once
#include <functional>
#include <memory>

#include "platform/realtime/INetworkTransport.h"
#include "platform/realtime/ISessionDirectory.h"

namespace Platform::Realtime {

// The outside pieces a runner works with: its transport, the session directory and the check of
// client authentication. The application sets the default once (ENet, the directory service and
// the backend); tests set in-process ones. A runner takes the default when it starts unless it was
// given its own.
struct RealtimeServices {
    std::function<std::unique_ptr<INetworkTransport>()> transport;
    std::shared_ptr<ISessionDirectory> directory;
    std::shared_ptr<IClientAuthenticator> authenticator;

    bool IsComplete() const { return transport && directory && authenticator; }

    static void SetDefault(RealtimeServices services);
    static RealtimeServices Default();
};

}  // namespace Platform::Realtime
