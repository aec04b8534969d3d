#pragma once
#include "platform/realtime/ISessionDirectory.h"

namespace Platform::Realtime {

// Checks a connecting client with the backend: its "token" must be the backend's realtime token
// for this session, issued to the player named by its "username". The check uses the token up and
// answers the player's backend id, which the host then knows the client by.
class BackendClientAuthenticator : public IClientAuthenticator {
public:
    Platform::Async::Task<ClientVerification> Verify(std::string sessionName, std::string hostKey,
                                                     AuthenticationValues authentication) override;
};

}  // namespace Platform::Realtime
