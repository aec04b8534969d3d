#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendTransport.h"
#include "services/backend/BackendService.h"
#include "services/identity/IdentityProvider.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Backend::Testing {

enum class TransportKind { Http, InProcess };

inline void PrintTo(TransportKind kind, std::ostream* out) { *out << (kind == TransportKind::Http ? "Http" : "InProcess"); }

// A fresh engine, and a backend service with the shipped seed on an ephemeral loopback port whose
// clock the test steps; the SDK talks to it over HTTP unless a test picks the in-process transport.
// The service also holds a few functions for the tests: "Echo" answers its argument as its Result,
// "Fails" fails while running; the older scripts "EchoScript" and "FailingScript" likewise.
class BackendTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void UseTransport(TransportKind kind);
    // A new service over the same data, on `port` (0: any free one); the transport stays as it is.
    void RestartService(std::uint16_t port = 0);

    // Runs frames until the call answers; fails the test when it does not within the bound.
    template <class T>
    T Await(Platform::Async::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, kMaxFrames)) << "no answer in time";
        if (!task.IsCompleted()) throw std::runtime_error("no answer in time");
        return task.GetResult();
    }

    // A new account for this test's own custom id (or the given one); the process login after.
    LoginResult CreateAccount(const std::string& customId = {});
    std::string NewCustomId();

    void Advance(std::chrono::milliseconds step) { nowMillis_ += step.count(); }
    std::chrono::system_clock::time_point ServiceNow() const {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMillis_.load()));
    }
    void RunServer(const std::function<void(Orvik::Services::Backend::ServerApi&)>& work) { service_->RunServer(work); }
    Orvik::Services::Backend::BackendService& Service() { return *service_; }
    std::string BaseUrl() const;

    static constexpr int kMaxFrames = 1'000'000;

    // The sign-in identities the service verifies tokens with (the shipped test identities).
    std::shared_ptr<Orvik::Services::Identity::IdentityProvider> identityProvider;

private:
    void StartService(std::uint16_t port);

    std::atomic<std::int64_t> nowMillis_{1767225600000};  // 2026-01-01T00:00:00Z
    Orvik::Services::Backend::BackendServiceOptions options_;
    std::unique_ptr<Orvik::Services::Backend::BackendService> service_;
    int customIds_ = 0;
};

}  // namespace Platform::Backend::Testing
