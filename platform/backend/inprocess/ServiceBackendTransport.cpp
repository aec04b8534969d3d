#include "platform/backend/inprocess/ServiceBackendTransport.h"

#include "services/backend/BackendService.h"

namespace Platform::Backend {
namespace {

BackendWireAnswer Handle(Orvik::Services::Backend::BackendService& service, const BackendWireRequest& request) {
    Orvik::Services::Http::HttpRequest http;
    http.method = "POST";
    http.target = request.Path();
    http.headers = request.headers;
    http.body = request.body;
    auto response = service.Handle(http);
    return {response.status, std::move(response.body), {}};
}

}  // namespace

ServiceBackendTransport::ServiceBackendTransport(Orvik::Services::Backend::BackendService& service)
    : InProcessBackendTransport([&service](const BackendWireRequest& request) { return Handle(service, request); }) {}

}  // namespace Platform::Backend
