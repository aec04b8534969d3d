#pragma once
#include <memory>
#include <string>

#include "platform/realtime/ISessionDirectory.h"

namespace Platform::Net {
class HttpClient;
}

namespace Platform::Realtime {

// The session directory service, over HTTP (the service's address, "http://host:port"). A host
// registers with its custom authentication: "username" as the user id and "token" as the backend's
// host token for the session name; a client resolves with its client token the same way. Transport failures read as refusals (Error) and lookups
// that found nothing. A request in flight keeps its HTTP client alive past the directory.
class HttpSessionDirectory : public ISessionDirectory {
public:
    explicit HttpSessionDirectory(std::string baseUrl);
    ~HttpSessionDirectory() override;

    Platform::Async::Task<SessionRegistration> Register(std::string sessionName, std::string address,
                                                        AuthenticationValues authentication) override;
    Platform::Async::Task<bool> Refresh(std::string sessionName, std::string hostKey) override;
    Platform::Async::Task<> Unregister(std::string sessionName, std::string hostKey) override;
    Platform::Async::Task<SessionLookup> Resolve(std::string sessionName, AuthenticationValues authentication) override;

private:
    std::string baseUrl_;
    std::shared_ptr<Platform::Net::HttpClient> client_;
};

}  // namespace Platform::Realtime
