/*
 * Runs a real service for each test and gives the tests the tokens, addresses and clients to reach
 * it, all on the fixture's own clock.
 */
#include "tests/services/pubsub/PubSubServiceFixture.h"

#include <nlohmann/json.hpp>

#include "services/pubsub/protocol/PubSubClientAddress.h"

namespace Orvik::Services::PubSub::Testing {

void PubSubServiceTest::SetUp() {
    EngineFixture::SetUp();
    PubSubServiceOptions options;
    options.tokenSecret = secret;
    options.clock = [this] { return Now(); };
    // Called last before the service is built, so a subclass can override the values set above.
    Configure(options);
    service = std::make_unique<PubSubService>(std::move(options));
    service->Start();
}

void PubSubServiceTest::TearDown() {
    // Destroyed ahead of the engine and while the fixture its clock reads still exists.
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
    // The greeting is message 0, so the first answer a test causes is message 1.
    EXPECT_TRUE(WaitMessages(*client, 1)) << "no connected frame";
    return client;
}

}  // namespace Orvik::Services::PubSub::Testing
