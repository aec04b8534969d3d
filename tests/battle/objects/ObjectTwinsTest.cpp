/*
 * Runs world objects in a session with a host and one client and checks that state travels from
 * the host to the client. Each test spawns an object from a registered template and fetches its
 * two copies with At, where index 0 is the host and 1 the client. Changes are made on the host's
 * copy, and RunUntil polls the client's copy because replication takes some frames. Changes made
 * on the client alone must stay there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/world/BreakableBehaviour.h"
#include "src/battle/world/DoorBehaviour.h"
#include "src/battle/world/NetworkBreakable.h"
#include "src/battle/world/NetworkInteractive.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "tests/testing/TwinsFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Realtime::NetworkObject;

// The same address registers the template, marks its network object and spawns it, so the three
// uses have to agree.
constexpr const char* ObjectTwinsDoorAddress = "Test/Objects/Door.prefab";
constexpr const char* ObjectTwinsCrateAddress = "Test/Objects/Crate.prefab";

// A host and one client; the host spawns a door and a crate of 10 HP.
class ObjectTwinsTest : public TwinsFixture {
protected:
    void SetUp() override {
        TwinsFixture::SetUp();
        RegisterTemplate(ObjectTwinsDoorAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("Door");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(ObjectTwinsDoorAddress);
            auto* door = root->AddComponent<Battle::DoorBehaviour>();
            // The network component needs to know which behaviour on the same object it
            // replicates.
            root->AddComponent<Battle::NetworkInteractive>()->interactive = door;
            return root;
        });
        RegisterTemplate(ObjectTwinsCrateAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("Crate");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(ObjectTwinsCrateAddress);
            auto* crate = root->AddComponent<Battle::BreakableBehaviour>();
            crate->maxHp = 10;
            crate->colliderRoot = Platform::Core::GameObject::Create("Colliders", root->transform());
            root->AddComponent<Battle::NetworkBreakable>()->breakable = crate;
            return root;
        });
        Battle::RockBehaviour::RegisterTemplate();
        // The session starts after all templates are registered, so both peers can build whatever
        // is spawned.
        peers = StartSession("room-objects", 1);
    }
    void TearDown() override {
        // The session ends first, and the rock's template is withdrawn once no peer uses it any
        // more.
        TwinsFixture::TearDown();
        Battle::RockBehaviour::UnregisterTemplate();
    }
};

TEST_F(ObjectTwinsTest, TheHostsDoorStateTurnsTheClientsDoor) {
    auto* object = Spawn(ObjectTwinsDoorAddress);
    auto* hostDoor = At<Battle::DoorBehaviour>(0, object);
    hostDoor->TurnOn();
    ASSERT_TRUE(RunUntil([&] { return At<Battle::DoorBehaviour>(1, object)->IsOn(); }));
    hostDoor->TurnOff();
    ASSERT_TRUE(RunUntil([&] { return !At<Battle::DoorBehaviour>(1, object)->IsOn(); }));
    // The client's own toggle is not the host's state: nothing travels back.
    At<Battle::DoorBehaviour>(1, object)->TurnOn();
    // Half a second gives a wrongly sent state time to reach the host before the check.
    RunFrames(30);
    EXPECT_FALSE(hostDoor->IsOn());
}

TEST_F(ObjectTwinsTest, TheHostsHpBreaksTheClientsCrateWhileAClientPredictionAloneKeepsItsColliders) {
    auto* object = Spawn(ObjectTwinsCrateAddress);
    auto* clientCrate = At<Battle::BreakableBehaviour>(1, object);
    // The prediction covers all 10 HP, yet without damage on the host the client's crate is
    // neither broken nor passable.
    clientCrate->TakeGhostDamage(10);
    RunFrames(30);
    EXPECT_FALSE(clientCrate->Broken());
    EXPECT_TRUE(clientCrate->colliderRoot->activeSelf());

    auto* hostCrate = At<Battle::BreakableBehaviour>(0, object);
    // The damage comes in two steps, 10 to 6 and 6 to 0, so a partial HP value is seen to arrive
    // before the break.
    hostCrate->TakeActualDamage(4);
    ASSERT_TRUE(RunUntil([&] { return clientCrate->ActualHp() == 6; }));
    hostCrate->TakeActualDamage(6);
    ASSERT_TRUE(RunUntil([&] { return clientCrate->Broken(); }));
    EXPECT_FALSE(clientCrate->colliderRoot->activeSelf());
}

TEST_F(ObjectTwinsTest, TheHostsRockRollsAndTheClientWithoutAPathIsShownWhereItIs) {
    auto* object = Spawn(Battle::RockBehaviour::TemplateAddress);
    auto* path = Platform::Core::GameObject::Create("Path")->AddComponent<Battle::SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 20}};
    auto* hostRock = At<Battle::RockBehaviour>(0, object);
    hostRock->periodInSeconds = 1.0f;
    // Just the host's rock is given the path. The client's copy has none to roll along, so its
    // movement can come only from replicated positions.
    hostRock->SetPath(path);
    RunFrames(5);
    hostRock->TurnOn();
    auto* clientRock = At<Battle::RockBehaviour>(1, object);
    // The client has to pass z = 5 on a path 20 long within 120 frames, two seconds.
    ASSERT_TRUE(RunUntil([&] { return clientRock->transform()->position().z > 5.0f; }, 120));
    EXPECT_TRUE(clientRock->IsOn());
    EXPECT_EQ(clientRock->Path(), nullptr);
    // The client's rock is on but not rolling: the switch state is replicated, while the motion is
    // calculated on the host.
    EXPECT_FALSE(clientRock->Rolling());
    // 90 frames are 1.5 seconds, longer than the rock's period of one second, before the two
    // positions are compared.
    RunFrames(90);
    EXPECT_NEAR(clientRock->transform()->position().z, hostRock->transform()->position().z, 0.01f);
}

}  // namespace
}  // namespace Orvik::Testing
