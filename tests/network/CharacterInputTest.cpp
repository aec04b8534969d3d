#include <gtest/gtest.h>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/BattleCharacters.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

bool CharacterInputNear(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 0.01f; }

// A host and two clients; the host spawns a character for the first client to steer.
class CharacterInputTest : public NetworkFixture {
protected:
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(TestCharacter::Address, TestCharacter::Template);
        NetworkFixture::SetUp();
        peers = StartRoom("room-character-input", 2);
        auto original = Platform::Assets::TemplateRegistry::Find(TestCharacter::Address)();
        auto* object = peers[0].network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), {}, {});
        hostCopy = object->GetComponent<NetworkCharacter>();
        hostCopy->IsBot = true;
        auto id = object->Id();
        ASSERT_TRUE(RunUntil([&] {
            auto* found = peers[1].network->Runner()->FindObject(id);
            clientCopy = found ? found->GetComponent<NetworkCharacter>() : nullptr;
            auto* seen = peers[2].network->Runner()->FindObject(id);
            otherCopy = seen ? seen->GetComponent<NetworkCharacter>() : nullptr;
            return clientCopy && clientCopy->HasStarted() && otherCopy && otherCopy->HasStarted();
        }));
    }
    void TearDown() override {
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(TestCharacter::Address);
    }

    std::vector<MatchPeer> peers;
    NetworkCharacter* hostCopy = nullptr;
    NetworkCharacter* clientCopy = nullptr;
    NetworkCharacter* otherCopy = nullptr;
};

TEST_F(CharacterInputTest, TheHostPublishesTheBotsPoseAndThenTheSteeringClientsReport) {
    // A bot: the host moves it and its pose reaches the client.
    hostCopy->transform()->SetPositionAndRotation({2.0f, 0.0f, 1.0f}, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return CharacterInputNear(clientCopy->Position.Get(), {2.0f, 0.0f, 1.0f}); }));

    // Steered by the client whose network is the current one: its record goes to its own
    // character, and the host takes the pose as reported (within reach) and stands its copy there.
    peers[0].PlayerOf(peers[2])->AttachMainCharacter(hostCopy->Object());
    ASSERT_TRUE(RunUntil([&] { return otherCopy->HasInputAuthority(); }));
    for (auto* copy : {hostCopy, clientCopy, otherCopy}) {
        copy->CharacterBehaviour()->SetInitialized(true);
        copy->StartCharacter();
    }
    ASSERT_TRUE(RunUntil([&] { return otherCopy->CharacterBehaviour()->HasInput(); }));
    otherCopy->transform()->SetPositionAndRotation({2.2f, 0.0f, 1.1f}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return CharacterInputNear(hostCopy->Position.Get(), {2.2f, 0.0f, 1.1f}); }));
    RunFrames(1);
    EXPECT_LT(Quaternion::Angle(hostCopy->Rotation.Get(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.5f);
    EXPECT_TRUE(CharacterInputNear(hostCopy->transform()->position(), {2.2f, 0.0f, 1.1f}));
    EXPECT_FALSE(hostCopy->CharacterBehaviour()->HasInput()) << "the host does not steer a remote player's character";
    // A peer that neither steers nor hosts only follows the host.
    EXPECT_FALSE(clientCopy->CharacterBehaviour()->HasInput());
    ASSERT_TRUE(RunUntil([&] { return CharacterInputNear(clientCopy->transform()->position(), {2.2f, 0.0f, 1.1f}); }));
}

}  // namespace
}  // namespace Orvik::Testing
