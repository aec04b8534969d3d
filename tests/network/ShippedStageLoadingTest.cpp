#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneManager.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Realtime::NetworkObject;

constexpr const char* kShippedStage = "Assets/Orvik/Scenes/Stages/OldSchool";

class ShippedStageLoadingTest : public NetworkFixture {
protected:
    void TearDown() override {
        Network::StageObjectBuilders::Unregister("LockDevice");
        NetworkFixture::TearDown();
    }
};

// The stage's replicated objects come from the builders of their kinds; the shipped stage scenes
// are addressed by the master data, outside the folder of test stages.
TEST_F(ShippedStageLoadingTest, NetworkObjectsOfAShippedStageAreItsPlacedObjects) {
    auto peers = StartRoom("room-shipped-stage", 0);
    auto* loader = peers[0].network->SceneLoader();
    Network::StageObjectBuilders::Register("LockDevice", [](Network::StageObjectMarker& marker) {
        marker.gameObject()->AddComponent<NetworkObject>();
    });
    auto op = Platform::Scenes::SceneManager::LoadSceneAsync(kShippedStage, {Platform::Scenes::LoadSceneMode::Additive});
    Await(op->GetTask());
    RunFrames(1);
    Await(loader->RegisterPlacedObject(), 60);
    EXPECT_TRUE(log->Contains("[RegisterPlacedObjects] IsServer: True / 5 placed object registered."));
    int towers = 0;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (auto* marker = go->GetComponent<Network::StageObjectMarker>(); marker && marker->Kind() == "LockDevice")
            towers += go->GetComponent<NetworkObject>()->IsValid();
    EXPECT_EQ(towers, 5);
}

}  // namespace
}  // namespace Orvik::Testing
