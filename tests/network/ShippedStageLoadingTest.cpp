#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneManager.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/StageObjectMarker.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Realtime::NetworkObject;

constexpr const char* kShippedStage = "Assets/Orvik/Scenes/Stages/OldSchool";

class ShippedStageLoadingTest : public NetworkFixture {};

// The stage's replicated objects come from the builders of their kinds (the towers and item boxes,
// installed with the match's scenes); the shipped stage scenes are addressed by the master data,
// outside the folder of test stages.
TEST_F(ShippedStageLoadingTest, NetworkObjectsOfAShippedStageAreItsPlacedObjects) {
    auto peers = StartRoom("room-shipped-stage", 0);
    auto* loader = peers[0].network->SceneLoader();
    auto op = Platform::Scenes::SceneManager::LoadSceneAsync(kShippedStage, {Platform::Scenes::LoadSceneMode::Additive});
    Await(op->GetTask());
    RunFrames(1);
    Await(loader->RegisterPlacedObject(), 60);
    EXPECT_TRUE(log->Contains("[RegisterPlacedObjects] IsServer: True / 8 placed object registered."));
    int towers = 0, boxes = 0;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (auto* marker = go->GetComponent<Network::StageObjectMarker>()) {
            auto* object = go->GetComponent<NetworkObject>();
            if (marker->Kind() == "LockDevice") towers += object && object->IsValid();
            if (marker->Kind() == "ItemBox") boxes += object && object->IsValid();
        }
    EXPECT_EQ(towers, 5);
    EXPECT_EQ(boxes, 3);
}

}  // namespace
}  // namespace Orvik::Testing
