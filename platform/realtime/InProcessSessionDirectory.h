#pragma once
#include <memory>

#include "platform/realtime/ISessionDirectory.h"

namespace Platform::Realtime {

class InProcessNetwork;

// The directory and authentication check of an InProcessNetwork. Answers come a frame later, as a
// service's would. Registrations do not lapse; a host's endpoint closing removes its registration.
class InProcessSessionDirectory : public ISessionDirectory, public IClientAuthenticator {
public:
    explicit InProcessSessionDirectory(std::shared_ptr<InProcessNetwork> network) : network_(std::move(network)) {}

    Platform::Async::Task<SessionRegistration> Register(std::string sessionName, std::string address,
                                                        AuthenticationValues authentication) override;
    Platform::Async::Task<bool> Refresh(std::string sessionName, std::string hostKey) override;
    Platform::Async::Task<> Unregister(std::string sessionName, std::string hostKey) override;
    Platform::Async::Task<SessionLookup> Resolve(std::string sessionName, AuthenticationValues authentication) override;
    Platform::Async::Task<ClientVerification> Verify(std::string sessionName, std::string hostKey,
                                                     AuthenticationValues authentication) override;

private:
    std::shared_ptr<InProcessNetwork> network_;
};

}  // namespace Platform::Realtime
