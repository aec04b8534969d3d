#pragma once
#include "platform/backend/inprocess/HttpServiceTransport.h"

namespace Orvik::Services::Backend {
class BackendService;
}

namespace Platform::Backend {

// The in-process transport answered by a backend service of this process, exactly as it answers
// over HTTP. The service must outlive the transport.
class ServiceBackendTransport : public HttpServiceTransport {
public:
    explicit ServiceBackendTransport(Orvik::Services::Backend::BackendService& service);
};

}  // namespace Platform::Backend
