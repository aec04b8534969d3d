#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"

namespace Platform::Backend {

// One operation as it goes on the wire: POST /api/<operation> with a JSON body.
struct BackendWireRequest {
    std::string operation;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string Path() const { return "/api/" + operation; }
};

// The service's answer (any status), or a transport failure described by `transportError`.
struct BackendWireAnswer {
    int status = 0;
    std::string body;
    std::string transportError;

    bool Answered() const { return transportError.empty(); }
};

// Carries requests to the service. Answers resume on the main thread at a later frame than the send.
class IBackendTransport {
public:
    virtual ~IBackendTransport() = default;
    virtual Platform::Async::Task<BackendWireAnswer> Send(BackendWireRequest request) = 0;
};

}  // namespace Platform::Backend
