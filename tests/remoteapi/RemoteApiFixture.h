#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTransport.h"
#include "services/backend/BackendService.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/IAPIError.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::RemoteAPI::Testing {

using Orvik::Testing::RecordingTransport;

// Remembers every error it is told of; throws when asked to.
class RecordingHandler : public IAPIErrorHandler {
public:
    struct Heard {
        std::string type;
        std::string message;
        std::string code;
    };
    void HandleApiError(const IAPIError& error) override {
        heard.push_back({error.TypeName(), error.Message(), error.Code()});
        if (onError) onError(error);
    }
    std::vector<Heard> heard;
    std::function<void(const IAPIError&)> onError;
};

// A fresh engine and the backend service with the title's functions, reached in process through a
// recording transport, with one logged-in player (`context`). The service's clock starts at
// 2026-01-01T00:00Z. Stubs stand in for functions the service does not run yet.
class RemoteApiFixture : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;


    APIContext Login(const std::string& customId);
    void SetMaintenance(bool on);
    // Registers a function answering this record.
    void Stub(const std::string& name, const nlohmann::json& answer);
    Orvik::Services::Backend::BackendService& Service() { return *service_; }
    std::size_t Sent(const std::string& operation) const;

    std::shared_ptr<RecordingTransport> transport;
    APIContext context;
    // The device store's public key the service checks receipts with; set before SetUp.
    std::string storePublicKey;

private:
    Orvik::Testing::TempDir serviceDir_;
    std::int64_t nowMillis_ = 1767225600000;
    std::unique_ptr<Orvik::Services::Backend::BackendService> service_;
};

}  // namespace Orvik::RemoteAPI::Testing
