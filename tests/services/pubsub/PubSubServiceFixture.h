#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/pubsub/WebSocket.h"
#include "services/pubsub/PubSubService.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Services::PubSub::Testing {

// A websocket client that writes down everything its socket raises, in order: "open", the text of
// each message, "error: ...", "close <code>".
class RecordingSocket {
public:
    RecordingSocket(const std::string& url, std::vector<std::string> protocols = {PubSubService::SubProtocol});

    void Open() { socket.ConnectAsync(); }
    void Send(const std::string& text) {
        socket.SendAsync(text, [this](bool ok) { sendResults.push_back(ok); });
    }
    bool IsOpen() const { return socket.ReadyState() == Platform::PubSub::WebSocketState::Open; }
    bool IsClosed() const { return closed; }
    // The messages received, parsed; the first is the service's "connected" frame.
    std::vector<std::string> Messages() const;
    std::string LastError() const;

    Platform::PubSub::WebSocket socket;
    std::vector<std::string> events;
    std::vector<bool> sendResults;
    std::uint16_t closeCode = 0;
    bool closed = false;
};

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
