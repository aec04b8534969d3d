#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/BackendTransport.h"

namespace Orvik::Testing {

// Every request the SDK sends, before the service answers it.
class RecordingTransport : public Platform::Backend::IBackendTransport {
public:
    explicit RecordingTransport(std::shared_ptr<Platform::Backend::IBackendTransport> inner) : inner_(std::move(inner)) {}
    Platform::Async::Task<Platform::Backend::BackendWireAnswer> Send(Platform::Backend::BackendWireRequest request) override {
        sent.push_back(request);
        return inner_->Send(std::move(request));
    }
    // The bodies of the requests of one operation, in order.
    std::vector<nlohmann::ordered_json> Bodies(const std::string& operation) const;

    std::vector<Platform::Backend::BackendWireRequest> sent;

private:
    std::shared_ptr<Platform::Backend::IBackendTransport> inner_;
};

}  // namespace Orvik::Testing
