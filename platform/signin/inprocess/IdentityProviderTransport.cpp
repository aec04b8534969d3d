#include "platform/signin/inprocess/IdentityProviderTransport.h"

#include "services/identity/IdentityProvider.h"

namespace Platform::SignIn {

IdentityProviderTransport::IdentityProviderTransport(Orvik::Services::Identity::IdentityProvider& provider)
    : InProcessBackendTransport([&provider](const Platform::Backend::BackendWireRequest& request) {
          Orvik::Services::Http::HttpRequest http;
          http.method = "POST";
          http.target = request.Path();
          http.headers = request.headers;
          http.body = request.body;
          auto response = provider.Handle(http);
          return Platform::Backend::BackendWireAnswer{response.status, std::move(response.body), {}};
      }) {}

}  // namespace Platform::SignIn
