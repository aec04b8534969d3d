#include "tests/services/pubsub/PubSubServiceFixture.h"

#include <nlohmann/json.hpp>

#include "services/pubsub/protocol/PubSubClientAddress.h"

namespace Orvik::Services::PubSub::Testing {

RecordingSocket::RecordingSocket(const std::string& url, std::vector<std::string> protocols)
    : socket(url, std::move(protocols)) {
    socket.OnOpen().Add([this] { events.push_back("open"); });
    socket.OnMessage().Add([this](const Platform::PubSub::WebSocketMessageEvent& e) { events.push_back(e.Data); });
    socket.OnError().Add([this](const Platform::PubSub::WebSocketErrorEvent& e) { events.push_back("error: " + e.Message); });
    socket.OnClose().Add([this](const Platform::PubSub::WebSocketCloseEvent& e) {
        events.push_back("close " + std::to_string(e.Code));
        closeCode = e.Code;
        closed = true;
    });
}

std::vector<std::string> RecordingSocket::Messages() const {
    std::vector<std::string> messages;
    for (const auto& event : events)
        if (!event.empty() && event.front() == '{') messages.push_back(event);
    return messages;
}

std::string RecordingSocket::LastError() const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->rfind("error: ", 0) == 0) return it->substr(7);
    return {};
}

void PubSubServiceTest::SetUp() {
    EngineFixture::SetUp();
    PubSubServiceOptions options;
    options.tokenSecret = secret;
    options.clock = [this] { return Now(); };
    Configure(options);
    service = std::make_unique<PubSubService>(std::move(options));
    service->Start();
}

void PubSubServiceTest::TearDown() {
    service.reset();
    EngineFixture::TearDown();
}

std::string PubSubServiceTest::Token(const std::string& player, const std::string& hub, const std::string& group,
                                     std::chrono::seconds lifetime) const {
    return PubSubAccessToken::Mint({player, hub, group, Now() + lifetime}, secret, Now());
}

std::string PubSubServiceTest::Url(const std::string& hub, const std::string& token) const {
    return PubSubClientAddress::Build(service->BaseUrl(), hub, token);
}

std::unique_ptr<RecordingSocket> PubSubServiceTest::Connect(const std::string& player, const std::string& hub,
                                                            const std::string& group) {
    auto client = std::make_unique<RecordingSocket>(Url(hub, Token(player, hub, group)));
    client->Open();
    EXPECT_TRUE(WaitMessages(*client, 1)) << "no connected frame";
    return client;
}

}  // namespace Orvik::Services::PubSub::Testing
