/*
 * Forwards each HTTP request to the service's Handle; the lambda holds the service by reference
 * and does not own it.
 */
#include "platform/backend/inprocess/ServiceBackendTransport.h"

#include "services/backend/BackendService.h"

namespace Platform::Backend {

ServiceBackendTransport::ServiceBackendTransport(Orvik::Services::Backend::BackendService& service)
    : HttpServiceTransport([&service](const Orvik::Services::Http::HttpRequest& request) { return service.Handle(request); }) {}

}  // namespace Platform::Backend
