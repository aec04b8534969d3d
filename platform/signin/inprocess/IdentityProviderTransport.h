#pragma once
#include "platform/backend/inprocess/HttpServiceTransport.h"

namespace Orvik::Services::Identity {
class IdentityProvider;
}

namespace Platform::SignIn {

// The in-process transport answered by an identity provider of this process, exactly as it answers
// over HTTP. The provider must outlive the transport.
class IdentityProviderTransport : public Platform::Backend::HttpServiceTransport {
public:
    explicit IdentityProviderTransport(Orvik::Services::Identity::IdentityProvider& provider);
};

}  // namespace Platform::SignIn
