/*
 * Passes each HTTP request straight to the provider's Handle in the same process, holding the
 * provider by reference without owning it.
 */
#include "platform/signin/inprocess/IdentityProviderTransport.h"

#include "services/identity/IdentityProvider.h"

namespace Platform::SignIn {

IdentityProviderTransport::IdentityProviderTransport(Orvik::Services::Identity::IdentityProvider& provider)
    : HttpServiceTransport([&provider](const Orvik::Services::Http::HttpRequest& request) { return provider.Handle(request); }) {}

}  // namespace Platform::SignIn
