/*
 * Runs two engines side by side and checks that meshes and agents of one do not leak into the
 * other. The static NavMesh calls act on the current engine: creating an engine makes it current,
 * and an EngineScope switches for the length of a block. Agents are different, as they stay with
 * the engine they were created in. The test goes from an empty second engine, through both walking
 * at once, to the second one's shutdown.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/platform/navigation/NavigationFixture.h"

using namespace Platform::Navigation;
using namespace NavigationTesting;
using Platform::Core::Engine;
using Platform::Core::EngineScope;
using Platform::Core::GameObject;

namespace {

using EnginesTest = NavigationTest;

TEST_F(EnginesTest, EachEngineSeesOnlyItsOwnMeshes) {
    Engine& first = *engine;
    auto other = std::make_unique<Engine>(Platform::Core::EngineOptions{});  // now the current one
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(kStageStart, hit, 1.0f, NavMesh::AllAreas));
    auto* stranger = GameObject::Create("Agent")->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(stranger->isOnNavMesh());
    NavMesh::RemoveAllNavMeshData();  // the other engine's, which has none
    {
        EngineScope scope(first);
        // The removal above ran while the second engine was current, so the first still has its
        // mesh.
        EXPECT_TRUE(NavMesh::SamplePosition(kStageStart, hit, 1.0f, NavMesh::AllAreas));
    }

    // Both load the same data; each walks an agent on its own copy.
    ASSERT_TRUE(NavMesh::AddNavMeshData(StageMesh()));
    stranger->transform()->SetPosition(kStageStart);
    // One frame lets the agent notice both the new mesh and its moved transform; before that,
    // SetDestination would have nothing to start from.
    other->RunFrames(1);
    ASSERT_TRUE(stranger->isOnNavMesh());
    ASSERT_TRUE(stranger->SetDestination({20, 0, 5}));
    NavMeshAgent* local = nullptr;
    {
        // The scope has to cover the creation, because that is when the object and its agent
        // become part of the first engine.
        EngineScope scope(first);
        auto* go = GameObject::Create("Agent");
        go->transform()->SetPosition(kStageStart);
        local = go->AddComponent<NavMeshAgent>();
        ASSERT_TRUE(local->SetDestination({5, 0, 20}));
    }
    // The frames alternate, so state shared by mistake would disturb one of the walks. Each engine
    // gets 480 frames.
    for (int i = 0; i < 60 * 8; ++i) {
        first.RunFrame();
        other->RunFrame();
    }
    EXPECT_EQ(local->remainingDistance(), 0.0f);
    EXPECT_EQ(stranger->remainingDistance(), 0.0f);
    EXPECT_LT(Vector3::Distance(local->transform()->position(), {5, 0, 20}), 0.1f);
    EXPECT_LT(Vector3::Distance(stranger->transform()->position(), {20, 0, 5}), 0.1f);

    // An agent answers from its own engine's meshes whichever engine is current.
    NavMesh::RemoveAllNavMeshData();  // the other engine's
    // The second engine is current here and has no mesh, yet the warp succeeds on the first
    // engine's mesh.
    EXPECT_TRUE(local->Warp({40, 0, 40}));
    EXPECT_TRUE(local->SetDestination({45, 0, 40}));
    other->RunFrames(1);
    EXPECT_FALSE(stranger->isOnNavMesh());
    first.RunFrames(1);
    EXPECT_TRUE(local->hasPath());

    // Shutting one down leaves the other's mesh.
    other.reset();
    // With the second engine gone, the scope makes the first current again for the static calls
    // and for the new agent.
    EngineScope scope(first);
    EXPECT_TRUE(NavMesh::SamplePosition(kStageStart, hit, 1.0f, NavMesh::AllAreas));
    auto* late = GameObject::Create("Agent");
    late->transform()->SetPosition(kStageStart);
    EXPECT_TRUE(late->AddComponent<NavMeshAgent>()->isOnNavMesh());
}

}  // namespace
