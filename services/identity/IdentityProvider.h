#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"
#include "services/identity/IIdentityVerifier.h"
#include "services/identity/IdentityProviderOptions.h"

namespace Orvik::Services::Identity {

// The local stand-in for the Apple, Google and Facebook sign-in services: it keeps test identities
// and signs a user in as one of them, answering a signed, expiring token of the platform's kind
// (Apple identity token, Google server auth code, Facebook access token). The backend verifies
// those tokens here before it logs in or links. JSON over HTTP on loopback:
// POST /api/SignIn {"Platform", "Identity" (the subject; empty: the platform's first identity),
// "ClientId"}. Start serves; Handle answers without the network.
class IdentityProvider : public IIdentityVerifier {
public:
    explicit IdentityProvider(IdentityProviderOptions options);
    ~IdentityProvider() override;
    IdentityProvider(const IdentityProvider&) = delete;
    IdentityProvider& operator=(const IdentityProvider&) = delete;

    // A provider starts once; Stop is safe to call twice.
    void Start();
    void Stop();
    std::uint16_t Port() const;
    // "http://<address>:<port>", valid after Start.
    std::string BaseUrl() const;

    Http::HttpResponse Handle(const Http::HttpRequest& request);
    IdentityVerification Verify(SignInPlatform platform, std::string_view token) override;

    // The identities file: {"Apple": [{"Subject", "DisplayName", "Email"}], "Google": [...], ...}.
    // Throws std::runtime_error when it cannot be read or holds something else.
    static std::map<SignInPlatform, std::vector<TestIdentity>> LoadIdentities(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Orvik::Services::Identity
