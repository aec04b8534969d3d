#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/pubsub/testing/RecordingWebSocket.h"
#include "services/pubsub/PubSubService.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Services::PubSub::Testing {

using RecordingSocket = Platform::PubSub::Testing::RecordingWebSocket;

// A pub/sub service on an ephemeral loopback port whose clock the test steps, and a fresh engine.
class PubSubServiceTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual void Configure(PubSubServiceOptions&) {}

    std::string Token(const std::string& player, const std::string& hub, const std::string& group = {},
                      std::chrono::seconds lifetime = std::chrono::minutes(10)) const;
    std::string Url(const std::string& hub, const std::string& token) const;
    // An open client of the hub for the player (and group the token names).
    std::unique_ptr<RecordingSocket> Connect(const std::string& player, const std::string& hub,
                                             const std::string& group = {});
    // Runs frames until the predicate holds; a network answer takes real time.
    bool Wait(const std::function<bool()>& predicate) { return RunUntil(predicate, 2'000'000); }
    bool WaitMessages(const RecordingSocket& client, std::size_t count) {
        return Wait([&] { return client.Messages().size() >= count; });
    }
    void Advance(std::chrono::seconds step) { nowSeconds_ += step.count(); }
    PubSubAccessToken::Clock::time_point Now() const {
        return PubSubAccessToken::Clock::time_point(std::chrono::seconds(nowSeconds_.load()));
    }

    const std::string secret = "test-secret-for-the-pubsub-service";
    std::unique_ptr<PubSubService> service;

private:
    std::atomic<std::int64_t> nowSeconds_{1767225600};
};

}  // namespace Orvik::Services::PubSub::Testing
