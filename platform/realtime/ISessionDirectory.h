#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/realtime/AuthenticationValues.h"
#include "platform/realtime/ShutdownReason.h"

namespace Platform::Realtime {

struct SessionRegistration {
    bool ok = false;
    ShutdownReason failure = ShutdownReason::Error;  // when not ok
    std::string message;
    std::string hostKey;  // proves to the directory and the backend that this runner hosts the name
    std::string userId;   // the host's own user id, as the check of its authentication answered
    double leaseSeconds = 0;  // the registration lapses unless refreshed within this
};

struct SessionLookup {
    bool found = false;
    bool refused = false;  // the authentication was not accepted: asking again will not help
    std::string address;
    std::string message;
};

// Where hosts announce their sessions and clients find them by name. A host registers with a host
// token for the name, a client resolves with a client token for it (checked, not used up: the host
// uses it up when the client joins). A name is held by one live registration at a time;
// registering it again while it is held is refused.
class ISessionDirectory {
public:
    virtual ~ISessionDirectory() = default;
    virtual Platform::Async::Task<SessionRegistration> Register(std::string sessionName, std::string address,
                                                                AuthenticationValues authentication) = 0;
    virtual Platform::Async::Task<bool> Refresh(std::string sessionName, std::string hostKey) = 0;
    virtual Platform::Async::Task<> Unregister(std::string sessionName, std::string hostKey) = 0;
    virtual Platform::Async::Task<SessionLookup> Resolve(std::string sessionName,
                                                         AuthenticationValues authentication) = 0;
};

struct ClientVerification {
    bool ok = false;
    std::string userId;  // the verified user id of the connecting peer
    std::string message;
};

// How a host checks the authentication a connecting client presents, for its own session.
class IClientAuthenticator {
public:
    virtual ~IClientAuthenticator() = default;
    virtual Platform::Async::Task<ClientVerification> Verify(std::string sessionName, std::string hostKey,
                                                             AuthenticationValues authentication) = 0;
};

}  // namespace Platform::Realtime
