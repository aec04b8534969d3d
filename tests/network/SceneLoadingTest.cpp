/*
 * Runs a stage load through the host's scene loader, from the change of scene to the report to the
 * host and the wait for the game server, and checks how network objects placed in a stage get
 * registered. SetUp opens a room with a host and no clients and keeps its loader for the tests.
 * Stage scenes are small builders put in the scene registry, so no shipped content is built. The
 * tests step frames between their checks, and those frame counts are part of what they assert.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/PlacedNetworkObjectTool.h"
#include "src/network/match/InGameNetworkScene.h"
#include "src/app/Boot.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Realtime::NetworkObject;
using Platform::Realtime::PlayerRef;

constexpr const char* kStageScene = "Assets/Orvik/Assets/Stages/TestStage.scene";
// A shipped stage whose one scene is replaced by an empty one.
constexpr const char* kLoadingStageId = "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a";
constexpr const char* kLoadingStageScene = "Assets/Orvik/Scenes/Stages/OldSchool";

class SceneLoadingTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        peers = StartRoom("room-load", 0);
        loader = peers[0].network->SceneLoader();
    }
    // The stage's address gets both an empty builder in the scene registry and an entry in the
    // asset catalog, so the loads below go through the normal lookup but build nothing.
    void BeforeBoot() override {
        Platform::Scenes::SceneRegistry::Register(kLoadingStageScene, [] {});
        AddCatalogAsset(kLoadingStageScene, "Scene");
        AddScene("Home", {}, Boot::HomeSceneAddress);
    }
    void TearDown() override {
        // Runs after tests that never called LoadStageScene too, so Unregister has to accept an
        // address that was not registered.
        Platform::Scenes::SceneRegistry::Unregister(kStageScene);
        NetworkFixture::TearDown();
    }
    // A stage scene with `count` placed network objects and one placeholder its tool takes away.
    void LoadStageScene(int count) {
        // The builder stays in the registry until TearDown, longer than this call lasts, hence the
        // capture of `count` by value.
        Platform::Scenes::SceneRegistry::Register(kStageScene, [count] {
            for (int i = 0; i < count; ++i) GameObject::Create("Placed " + std::to_string(i))->AddComponent<NetworkObject>();
            auto* placeholder = GameObject::Create("Placeholder")->AddComponent<NetworkObject>();
            Network::PlacedNetworkObjectTool::Info record;
            record.Target = placeholder;
            GameObject::Create("PlacedNetworkObjectTool")->AddComponent<Network::PlacedNetworkObjectTool>()->SetPlacedObjects({record});
        });
        // Additive, so objects made before the load, such as "Outside" below, stay alive beside
        // the stage.
        auto op = Platform::Scenes::SceneManager::LoadSceneAsync(kStageScene, {Platform::Scenes::LoadSceneMode::Additive});
        Await(op->GetTask());
        RunFrames(1);
    }
    // Counts valid network objects by the start of their names; rfind from position 0 matches
    // there and nowhere else. "Placed" takes in "Placed 0" to "Placed 10" but not "Placeholder".
    // The tool's object also starts with "Placed", but it is given no network object and drops out
    // at the null check.
    int Registered(const std::string& prefix) const {
        int registered = 0;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
            auto* object = go->GetComponent<NetworkObject>();
            if (object && go->name().rfind(prefix, 0) == 0 && object->IsValid()) ++registered;
        }
        return registered;
    }

    std::vector<MatchPeer> peers;
    // Borrowed from the host's network, not owned.
    Network::OrvikNetworkSceneLoader* loader = nullptr;
};

TEST_F(SceneLoadingTest, AStageLoadReportsToTheHostThenWaitsForItsGameServer) {
    auto* session = peers[0].Session();
    std::vector<PlayerRef> loaded;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(session->OnStageLoaded().Subscribe([&](PlayerRef p) { loaded.push_back(p); }));
    auto load = loader->LoadStage(kLoadingStageId, 0);
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }, 1200));
    EXPECT_EQ(loaded, std::vector<PlayerRef>{peers[0].network->Runner()->LocalPlayer()});
    EXPECT_EQ(app().CurrentSceneName(), "InGameNetwork");
    auto roots = Live<Network::InGameNetworkScene>();
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_NE(roots[0]->StageToken(), nullptr);
    EXPECT_EQ(roots[0]->StageToken()->StageInfo(), Network::InGameStageInfo(kLoadingStageId, 0));
    EXPECT_NE(Network::BattleSession::Instance(), nullptr);

    // At 1/60 s a frame this is 2 s, longer than the second that follows the notice, so a load
    // that did not wait would have ended by now.
    RunFrames(120);
    EXPECT_FALSE(load.IsCompleted()) << "waits for the game server";
    session->NotifyGameServerReady();
    // 55 frames are about 0.92 s, just short of the second the load still holds after the notice.
    RunFrames(55);
    EXPECT_FALSE(load.IsCompleted()) << "a second more";
    Await(load, 600);
    // The network outlives the scene change.
    EXPECT_EQ(peers[0].Session(), session);
}

TEST_F(SceneLoadingTest, AGameServerReadyNoticeThatCameFirstStillEndsTheWait) {
    // Sent before the load exists, so the notice has to be remembered rather than only passed to
    // whoever is waiting; the second one must change nothing.
    peers[0].Session()->NotifyGameServerReady();
    peers[0].Session()->NotifyGameServerReady();
    Await(loader->LoadStage(kLoadingStageId, 0), 1200);
}

TEST_F(SceneLoadingTest, AShutdownDuringTheWaitEndsTheLoadWithACancellation) {
    auto load = loader->LoadStage(kLoadingStageId, 0);
    // The shutdown has to fall inside the wait. This room gets no ready notice, so once the scene
    // has changed the load can only be waiting or on its way there.
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "InGameNetwork"; }, 1200));
    RunFrames(10);
    peers[0].network->Shutdown();
    // The transition reports its operation's end (as an exception log) and closes.
    Await(load, 600);
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Exception, "The operation was canceled."));
}

TEST_F(SceneLoadingTest, PlacedObjectsOfTheStageAreRegisteredFiveAtATime) {
    // Created outside the stage's builder, so it is not part of the stage scene.
    auto* outside = GameObject::Create("Outside")->AddComponent<NetworkObject>();
    LoadStageScene(11);
    EXPECT_EQ(Registered("Placeholder"), 0);
    // The first batch is registered within the call, before a frame has run. Six frames then cover
    // each pause, so 11 objects give 5, 10 and 11.
    auto registering = loader->RegisterPlacedObject();
    EXPECT_EQ(Registered("Placed"), 5);
    RunFrames(6);
    EXPECT_EQ(Registered("Placed"), 10);
    RunFrames(6);
    EXPECT_EQ(Registered("Placed"), 11);
    EXPECT_FALSE(registering.IsCompleted()) << "a pause after the last batch too";
    Await(registering, 30);
    EXPECT_TRUE(log->Contains("[RegisterPlacedObjects] IsServer: True / 11 placed object registered."));
    // Only the stage's objects, and never its placeholders.
    EXPECT_FALSE(outside->IsValid());
    EXPECT_EQ(Registered("Placeholder"), 0);
}

TEST_F(SceneLoadingTest, AStageWithoutPlacedObjectsRegistersNothingAtOnce) {
    // No stage scene is loaded here. With nothing to register there is no pause either, and the
    // task is complete on return.
    auto registering = loader->RegisterPlacedObject();
    EXPECT_TRUE(registering.IsCompleted());
    EXPECT_TRUE(log->Contains("[RegisterPlacedObjects] IsServer: True / 0 placed object registered."));
}

}  // namespace
}  // namespace Orvik::Testing
