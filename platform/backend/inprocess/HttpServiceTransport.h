#pragma once
#include <functional>

#include "platform/backend/InProcessBackendTransport.h"
#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"

namespace Platform::Backend {

// The in-process transport answered by the request handler of a local service in this process,
// exactly as the service answers over HTTP. Whatever the handler reaches must outlive the transport.
class HttpServiceTransport : public InProcessBackendTransport {
public:
    using Handler = std::function<Orvik::Services::Http::HttpResponse(const Orvik::Services::Http::HttpRequest&)>;
    explicit HttpServiceTransport(Handler handler);
};

}  // namespace Platform::Backend
