#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTransport.h"
#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "services/backend/BackendService.h"
#include "services/identity/IdentityProvider.h"
#include "src/login/Authentication.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Authentication::Testing {

using Orvik::Testing::RecordingTransport;

// A device of the game: a fresh engine with its own data folder (so its own device id and secure
// store), the backend service and the identity provider in process on one fixed clock, and the
// login service in a scene. FreshDevice() moves to another device as a new install would.
// Identities: "Apple-1", "Google-1", "Facebook-1" (the first of each platform) and "-2" ones.
class LoginFixture : public Orvik::Testing::EngineFixture {
protected:
    static constexpr const char* kTitleId = "ORVIK";
    // The title's Google web client: the backend takes only codes issued to it.
    static constexpr const char* kWebClientId = "orvik-local-web-client";

    void SetUp() override;
    void TearDown() override;

    static std::string MessageOf(std::exception_ptr error) { return Platform::Core::Debug::MessageOf(error); }

    // Another install: the service object and its session gone, a new data folder, nobody signed
    // in to any platform, a new service object.
    void FreshDevice();
    Authentication* NewAuthentication();
    // Every session the current service publishes from now on.
    std::vector<std::shared_ptr<BackendSession>>& Published();
    std::size_t Sent(const std::string& operation) const { return transport->Bodies(operation).size(); }
    void ResetSignIn();

    Authentication* auth = nullptr;
    std::shared_ptr<RecordingTransport> transport;
    std::unique_ptr<Orvik::Services::Backend::BackendService> service;
    std::shared_ptr<Orvik::Services::Identity::IdentityProvider> provider;
    std::unique_ptr<Platform::Core::LogCapture> log;

private:
    Orvik::Testing::TempDir serviceDir_;
    std::vector<std::unique_ptr<Orvik::Testing::TempDir>> devices_;
    std::vector<std::shared_ptr<BackendSession>> published_;
    std::shared_ptr<Platform::Reactive::IDisposable> subscription_;
};

}  // namespace Orvik::Authentication::Testing
