#pragma once
#include <functional>
#include <memory>

#include "platform/backend/BackendTransport.h"

namespace Platform::Backend {

// Hands each request to a function in this process (a service's own request handler) at the
// first frame after the send, so callers see the same timing as over the network. A handler that
// throws counts as a transport failure.
class InProcessBackendTransport : public IBackendTransport {
public:
    using Handler = std::function<BackendWireAnswer(const BackendWireRequest&)>;

    explicit InProcessBackendTransport(Handler handler);
    ~InProcessBackendTransport() override;

    Platform::Async::Task<BackendWireAnswer> Send(BackendWireRequest request) override;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Platform::Backend
